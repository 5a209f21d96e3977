/*
 * Checks what the terminal shows before its main screen: the launch picture, the start view in its
 * waiting, synchronised and not-installed states, and the window for a failed start. In the tests
 * on the ScreenTest fixture, start() replaces the launch picture with the start view and
 * synchronise() then brings the PIN prompt, so anything about an earlier stage has to be read
 * before the next call. The logo must not seem to move between these stages. The last two tests do
 * without that fixture.
 */
#include "app/start/CannotStartWindow.h"
#include "app/start/MultiDPISplashScreen.h"
#include "fixtures/Sandbox.h"
#include "screens/Items.h"
#include "screens/ScreenTest.h"
#include "services/language/Lang.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QtTest/qtest_gui.h>

namespace qor::test {

using StartScreen = ScreenTest;

TEST_F(StartScreen, FollowsTheLaunchPictureAndNamesTheVenueWhileItWaits)
{
    EXPECT_TRUE(isShown("MultiDPISplashScreen"));
    screenshot("launch");
    start();

    EXPECT_FALSE(isShown("MultiDPISplashScreen"));
    EXPECT_TRUE(text("SplashView/company").contains(installation["cmp_name"].toString()));
    EXPECT_TRUE(isShown("loading") && isShown("loaded/connection_help"));
    EXPECT_FALSE(isShown("ip") || isShown("sync") || isShown("obstacle") || isShown("connection_error"));
    EXPECT_TRUE(log().contains("INFO: function _addHandler, view: SplashView"));
    screenshot("start");

    synchronise();
    EXPECT_EQ(text("loading/progress"), "Synchronised. Waiting for a PIN.");
    EXPECT_FALSE(isShown("loaded") || isShown("loading/busy"));
    screenshot("pin");
    // With the busy sign gone, the waiting screen must not go on drawing frames.
    EXPECT_EQ(framesAtRest(), 0);
}

TEST_F(StartScreen, TheLogoStaysWhereTheLaunchPictureHasItAndThePinPromptCoversItAndNothingElse)
{
    start();
    const QRectF logo = bounds("SplashView/logo");
    EXPECT_EQ(logo.center(), QRectF(QPointF(), window().size()).center());

    synchronise();
    // The panel has to cover the whole logo, or its edge would stick out, and still begin below
    // the company name.
    EXPECT_TRUE(bounds("MessageBox/panel").contains(logo));
    EXPECT_LT(bounds("SplashView/company").bottom(), bounds("MessageBox/panel").top());
}

/// Where the window shows the logo's colour, in window pixels.
QRect logoIn(const QImage &shot, int below)
{
    const QColor logo(0x3D, 0xDC, 0xB4);
    // Starts out null, so the first match sets it and later ones widen it; without a match the
    // result stays null.
    QRect found;
    // Only rows above this limit are searched, which lets a caller leave out the lower part of the
    // picture. The limit must not exceed the height of the picture.
    for (int y = 0; y < below; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // The three channel differences are added up: a pixel that is off by 10, 10 and 9
            // counts, one that is off by 10 in each does not. This takes in slight colour shifts
            // but not the background.
            if (std::abs(pixel.red() - logo.red()) + std::abs(pixel.green() - logo.green())
                    + std::abs(pixel.blue() - logo.blue())
                < 30)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

TEST_F(StartScreen, OnATabletTooTheLogoKeepsTheLaunchPicturesPlaceAndSize)
{
    resize(1280, 800);
    // The launch picture has to be grabbed before start() takes it away.
    const QRect launched = logoIn(window().grabWindow(), 800);
    start();
    const QQuickItem &logo = item("SplashView/logo");
    const QRect shown = logo.mapRectToScene({0, 0, logo.width(), logo.height()}).toAlignedRect();
    // The search ends at the logo's lower edge, so that anything of the same colour further down
    // cannot widen the rectangle.
    const QRect drawn = logoIn(window().grabWindow(), shown.bottom());

    // Two pixels of play allow for rounding and smoothed edges.
    EXPECT_NEAR(launched.width(), drawn.width(), 2);
    EXPECT_NEAR(launched.center().x(), drawn.center().x(), 2);
    EXPECT_NEAR(launched.center().y(), drawn.center().y(), 2);
}

TEST_F(StartScreen, SaysWhatToDoWithoutAnInstallationRecord)
{
    // The record must be gone before start(), which shows the obstacle instead of the loading
    // part.
    installation = nullptr;
    start();

    EXPECT_TRUE(text("obstacle").contains("qor-virud --install"));
    EXPECT_FALSE(isShown("loading"));
    screenshot("not-installed");
}

TEST(CannotStart, SaysWhyInTheDevicesLanguageUntilTheWindowIsClosed)
{
    Sandbox sandbox;
    sandbox.device.languages = {"sl-SI"};
    CannotStartWindow shown("cannot make the storage folder /srv/qor");
    QQuickWindow &window = shown.window();
    window.show();
    // Grabbing and clicking need a window that is really on screen.
    ASSERT_TRUE(eventually([&] { return window.isExposed(); }));
    drawFrame(window);

    const Items notice = findItems(*window.contentItem(), "obstacle");
    ASSERT_EQ(notice.size(), 1);
    // Joining the labels in order puts the heading first and the reason last, which is what the
    // next two checks rely on.
    const QString said = labelTexts(*notice.first()).join('\n');
    EXPECT_TRUE(said.startsWith("Terminala ni mogoče zagnati\n")) << qPrintable(said);
    EXPECT_TRUE(said.endsWith("\n\ncannot make the storage folder /srv/qor")) << qPrintable(said);
    if (const QString folder = qEnvironmentVariable("QOR_SCREENSHOTS"); !folder.isEmpty()) {
        EXPECT_TRUE(QDir().mkpath(folder) && window.grabWindow().save(folder + "/cannot-start.png"));
    }

    QQuickItem &close = *findItems(*window.contentItem(), "btn_close").first();
    // mouseClick takes window coordinates, so the centre of the button is mapped from the item to
    // the scene.
    QTest::mouseClick(&window, Qt::LeftButton, {}, close.mapToScene(close.boundingRect().center()).toPoint());
    EXPECT_FALSE(window.isVisible());
}

TEST(LaunchPicture, FollowsDensityAndResolution)
{
    using namespace MultiDPISplashScreen;
    // The pairs 959/960 and 1279/1280 stand on either side of a limit at density 240, and show
    // that the limit itself already belongs to the next picture. The first and last cases show
    // that density matters as well as resolution.
    const std::tuple<int, int, QUrl> cases[] = {
        {160, 2000, SplashImage640}, {240, 959, SplashImage768},  {240, 960, SplashImage720},
        {240, 1279, SplashImage720}, {240, 1280, SplashImage960}, {320, 1280, SplashImage640},
    };
    for (const auto &[density, resolution, picture] : cases) {
        EXPECT_EQ(getImageClass(0.5, density, resolution).path(), picture.path()) << resolution;
        // A leading ":" turns the path of the resource URL into a file name that QImage can open,
        // so a picture left out of the build is noticed.
        EXPECT_FALSE(QImage(":" + picture.path()).isNull());
    }
}

} // namespace qor::test
