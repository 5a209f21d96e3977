#include "tabbed/editor/LineEditorTest.h"

#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "services/language/Lang.h"
#include "services/package/AppInfo.h"

#include <QDir>
#include <QPainter>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest/qtestmouse.h>

namespace qor::test {
namespace {

using Outcome = CameraResult::Outcome;

class TakingAPhoto : public LineEditorTest {
protected:
    TakingAPhoto() { editNewLine(demo::article::Espresso); }

    static QString photoPath() { return StorageFolder::path("CameraImage.jpg"); }

    /// A wide picture whose left third is blue and whose rest is red.
    static CameraResult picture()
    {
        QImage image(1800, 900, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The painter is a temporary, so it has finished with the image before the image is saved.
        QPainter(&image).fillRect(0, 0, 600, 900, Qt::blue);
        const QString path = StorageFolder::path("capture.png");
        EXPECT_TRUE(image.save(path));
        return {Outcome::Picture, path};
    }

    void capture(const CameraResult &result)
    {
        tap("btn_camera");
        device.finishCapture(result);
    }

    void dragPictureRight()
    {
        const QPoint start = bounds("image").center().toPoint();
        press("image");
        // Moves in steps of 30 pixels, as a finger would, and lets go where the last step ended.
        for (int distance = 30; distance <= 330; distance += 30)
            QTest::mouseMove(&window(), start + QPoint(distance, 0));
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, start + QPoint(330, 0));
    }

    static QMap<QString, QString> savedTags()
    {
        // Matches a tag written as an attribute or as an element. The value must begin with
        // something other than a quote, a bracket or white space, so empty tags are left out.
        // Latin-1 turns each byte of the picture into one character, so binary data cannot upset
        // the search.
        static const QRegularExpression tag(R"(dc:(\w+)(?:="|>)([^"<\s][^"<]*))");
        QMap<QString, QString> tags;
        for (const auto &match : tag.globalMatch(QString::fromLatin1(*files::read(photoPath()))))
            tags.insert(match.captured(1), match.captured(2));
        return tags;
    }
};

TEST_F(TakingAPhoto, TheFramedSquareIsSavedWithItsTagsAndTheEditorIsLeftAsByBack)
{
    tap("row:No sugar");
    capture(picture());
    screenshot("photo");
    EXPECT_EQ(framesAtRest(), 0);
    tap("save");

    EXPECT_EQ(currentView(), "GroupsView");
    EXPECT_EQ(linesOf(app) + "; " + pendingOf(app), "1 Espresso; 1 Espresso");
    // The square starts in the middle of the picture, around x = 900, which is red. After the drag
    // its centre has to lie left of 600 to be blue; at the picture's left edge it would be at 450.
    EXPECT_EQ(app.CameraImageDone.pixelColor(128, 128), QColor(Qt::red));

    // Sets the second photo's timestamp apart from the first one's.
    clock.advance(std::chrono::seconds(5));
    edit(0);
    capture(picture());
    dragPictureRight();
    tap("save");

    const QImage saved(photoPath());
    ASSERT_EQ(saved.size(), QSize(256, 256));
    // Not compared exactly, because JPEG changes colours slightly.
    EXPECT_GT(saved.pixelColor(128, 128).blue(), 250);
    const auto tags = savedTags();
    // The map sorts its keys, so the order of the tags in the file does not matter.
    EXPECT_EQ(tags.keys().join(' '), "activation_code app_id app_version article_ean article_family_name "
                                     "article_group_name article_name bu_uid timestamp user_id user_name");
    EXPECT_EQ(tags["timestamp"].toLongLong(), clock.now().toSecsSinceEpoch());
    EXPECT_EQ(tags["app_id"], AppVars::getAppInfo()["id"].toString());
    EXPECT_EQ(tags["app_version"], AppVars::getAppInfo()["version"].toString());
}

TEST_F(TakingAPhoto, BackStartsTheCameraAgainAndACancelReturnsToTheEditorAsItWas)
{
    tap("qty_plus");
    device.cameraAnswer = picture();
    tap("btn_camera");
    EXPECT_EQ(currentView(), "CameraImageView");
    EXPECT_TRUE(log().contains("imageCaptured: Synchronous media promise."));

    // From here on the camera waits, so going back leaves the second capture open until the test
    // cancels it.
    device.cameraAnswer.reset();
    tap("back");
    EXPECT_EQ(device.captures, 2);
    screenshot("photo-waiting");
    EXPECT_EQ(framesAtRest(), 0);
    device.finishCapture({Outcome::Cancelled});

    EXPECT_EQ(text("qty"), "2,0");
    EXPECT_FALSE(isShown("MessageBox"));
}

TEST_F(TakingAPhoto, WithoutAPictureTheWaiterIsToldWhyAndReturnsToTheEditor)
{
    const struct {
        CameraResult result;
        QString title;
    } cases[] = {
        {{Outcome::Refused}, Lang::alerts("camera_view_denied.title")},
        {{Outcome::Error, {}, "Lens stuck"}, Lang::alerts("camera_view_error.title")},
        {{Outcome::Picture, StorageFolder::path("missing.jpg")}, Lang::alerts("camera_view_error.title")},
    };
    for (const auto &[result, title] : cases) {
        capture(result);
        EXPECT_EQ(dialogTitle(), title);
        EXPECT_TRUE(dialogMessage().endsWith(result.error));
        EXPECT_EQ(framesAtRest(), 0);
        tapDialog();
        EXPECT_EQ(currentView(), "ListItem_ArticleDetails");
    }
    EXPECT_TRUE(log().contains("ERROR: CameraView, function cameraError: Lens stuck"));
}

TEST_F(TakingAPhoto, APhotoThatCannotBeWrittenShowsTheErrorBox)
{
    // A folder in the place of the file makes writing fail.
    ASSERT_TRUE(QDir().mkpath(photoPath()));
    capture(picture());

    tap("save");

    EXPECT_EQ(dialogTitle(), Lang::alerts("camera_view_error.title"));
    screenshot("photo-error");
    tapDialog();
    EXPECT_EQ(currentView(), "ListItem_ArticleDetails");
    // After the error box the editor comes back without starting the camera again, and no picture
    // is kept.
    EXPECT_EQ(device.captures, 1);
    EXPECT_TRUE(app.CameraImageDone.isNull());
}

} // namespace
} // namespace qor::test
