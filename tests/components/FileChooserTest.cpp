/*
 * Checks the file chooser against a temporary folder with one picture at the top, and a picture
 * and a text file in a subfolder. Each request adds its outcome to the answers, as a path relative
 * to that folder or as "cancelled".
 */
#include "platform/files/Files.h"
#include "screens/ScreenTest.h"

#include <QDir>

namespace qor::test {

class FileChoice : public ScreenTest {
public:
    FileChoice()
    {
        start();
        QDir(m_folder.path()).mkdir("photos");
        // The upper-case ending checks that the filter *.jpg ignores case.
        for (const char *name : {"photos/cake.JPG", "photos/notes.txt", "menu.png"})
            EXPECT_TRUE(files::writeAtomically(m_folder.filePath(name), "x"));
    }

    Subscription ask(FileRequest::Kind kind)
    {
        const FileRequest request{kind, {}, m_folder.path(), {"Pictures (*.jpg *.png)"}};
        // The qualified name calls Device's own chooser, even if the test device overrides it.
        return device.Device::chooseFile(request, [this](const std::optional<QString> &path) {
            answers.append(path ? QDir(m_folder.path()).relativeFilePath(*path) : "cancelled");
        });
    }

    QStringList answers;

private:
    QTemporaryDir m_folder;
};

TEST_F(FileChoice, BrowsesToAFileThatPassesTheFilter)
{
    const Subscription asking = ask(FileRequest::Kind::File);
    tap("file:photos");
    EXPECT_EQ(texts("file:*"), QStringList{"cake.JPG"});
    tap("btn_up");
    // The folder comes before the file, although menu.png would be first by name.
    EXPECT_EQ(texts("file:*"), QStringList({"photos", "menu.png"}));
    screenshot("files");

    tap("file:menu.png");
    EXPECT_EQ(answers, QStringList{"menu.png"});
}

TEST_F(FileChoice, EndsInAFolderACancelOrSilenceWhenTheAskerHasGone)
{
    Subscription asking = ask(FileRequest::Kind::Folder);
    // A request for a folder lists folders only, so menu.png is absent.
    EXPECT_EQ(texts("file:*"), QStringList{"photos"});
    tap("file:photos");
    tap("btn_choose");

    asking = ask(FileRequest::Kind::File);
    pressBack();

    asking = ask(FileRequest::Kind::File);
    // Cancelling the subscription closes the popup without an answer, which is why only two
    // answers are there at the end.
    asking.cancel();
    EXPECT_FALSE(isShown("FilePopup"));
    EXPECT_EQ(answers, QStringList({"photos", "cancelled"}));
}

} // namespace qor::test
