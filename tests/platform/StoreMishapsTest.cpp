/*
 * Puts both kinds of store through a writer killed at changing moments and through a disk without
 * room. Either way the store must afterwards hold one complete value, and no leftover files may
 * pile up. The same tests run once per kind, and each has to call open() first and stop when it
 * returns false. Reading back goes through stored(), which turns every outcome into bytes.
 */
#include "platform/files/StorageFolder.h"
#include "platform/store/LocalStore.h"
#include "support/FullDisk.h"
#include "support/PrivateBus.h"
#include "support/Testing.h"

#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

namespace qor::test {
namespace {

using Kind = LocalStore::Kind;

class StoreMishaps : public testing::TestWithParam<Kind> {
protected:
    /// False when the test has been run in another process, beside a keyring.
    bool open()
    {
        if (GetParam() == Kind::Encrypted && ranOnPrivateBus())
            return false;
        // The keyring has to run before the store is first asked for its kind, or the store would
        // not come out as encrypted.
        if (GetParam() == Kind::Encrypted)
            m_keyring.emplace();
        EXPECT_TRUE(StorageFolder::set(m_folder.path()));
        EXPECT_EQ(*LocalStore::kind(), GetParam());
        EXPECT_TRUE(LocalStore::write("DATA", old));
        return true;
    }

    // A missing value becomes "nothing" and a failure its message, so a failed comparison shows
    // what happened.
    static QByteArray stored()
    {
        const auto bytes = LocalStore::read("DATA");
        return bytes ? bytes->value_or("nothing") : bytes.error().toUtf8();
    }

    static qsizetype fileCount()
    {
        // Hidden files count too, so a temporary file with a leading dot would be noticed.
        return QDir(StorageFolder::path()).entryList(QDir::Files | QDir::Hidden).size();
    }

    /// Stores the two values in turn in another process, and kills that in the middle of it.
    void killWhileStoring(int microseconds) const
    {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Runs in both processes. The parent's read ends only when every copy of the writing end
        // is closed, its own included.
        close(ready[1]);
        if (writer == 0) {
            // Ends only when a write fails. _exit then skips destructors, so the child does not
            // remove the folder it shares with the parent, and the normal exit makes the
            // WIFSIGNALED check fail.
            while (LocalStore::write("DATA", fresh) && LocalStore::write("DATA", old)) {}
            _exit(EXIT_FAILURE);
        }
        char none = 0;
        EXPECT_EQ(read(ready[0], &none, 1), 0); // The pipe ends when the writer runs.
        close(ready[0]);
        usleep(microseconds);
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "The writer could not store";
    }

    const QByteArray old = QByteArray(300, 'o');
    const QByteArray fresh = QByteArray(40'000, 'n');

private:
    QTemporaryDir m_folder;
    std::optional<RunningKeyring> m_keyring;
};

TEST_P(StoreMishaps, AKillLeavesTheOldValueOrTheNewAndNoPileOfFiles)
{
    if (!open())
        return;
    for (int round = 0; round < 200; ++round) {
        // The delay grows from 0 to 4975 microseconds, so the kills fall on different stages of a
        // write.
        killWhileStoring(round * 25);
        const QByteArray value = stored();
        ASSERT_TRUE(value == old || value == fresh) << value.left(200).toStdString();
    }
    // A kill may leave a temporary file behind. After one completed write only the store itself
    // may be there.
    EXPECT_TRUE(LocalStore::write("DATA", old));
    EXPECT_EQ(fileCount(), 1);
}

TEST_P(StoreMishaps, AFullDiskIsReportedAndLeavesTheOldValue)
{
    if (!open())
        return;
    // A short value could wait in a buffer, and meet the full disk only when that is flushed.
    const std::pair<int, QByteArray> cases[] = {{0, "short"}, {10, "short"}, {0, fresh}, {20'000, fresh}};
    for (const auto &[room, value] : cases) {
        // The shortage ends with reset(), before the checks, so reading back and counting files
        // happen under normal conditions.
        std::optional<FullDisk> disk(room);
        const Status written = LocalStore::write("DATA", value);
        disk.reset();

        EXPECT_FALSE(written) << room;
        ASSERT_EQ(stored(), old) << room;
        EXPECT_EQ(fileCount(), 1);
    }
    // The earlier failures must not keep the store from taking the large value once there is room.
    EXPECT_TRUE(LocalStore::write("DATA", fresh));
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreMishaps, testing::Values(Kind::Fallback, Kind::Encrypted),
                         [](const auto &test) {
                             return test.param == Kind::Fallback ? "Fallback" : "Encrypted";
                         });

} // namespace
} // namespace qor::test
