#include "app/start/MultiDPISplashScreen.h"
#include "screens/ScreenTest.h"
#include "services/language/Lang.h"

#include <QImage>
#include <QQuickWindow>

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
    EXPECT_EQ(framesAtRest(), 0);
}

TEST_F(StartScreen, TheLogoStaysWhereTheLaunchPictureHasItAndThePinPromptCoversIt)
{
    start();
    const QRectF logo = bounds("SplashView/logo");
    EXPECT_EQ(logo.center(), QRectF(QPointF(), window().size()).center());

    synchronise();
    EXPECT_TRUE(bounds("MessageBox/panel").contains(logo));
}

TEST_F(StartScreen, SaysWhatToDoWithoutAnInstallationRecord)
{
    installation = nullptr;
    start();

    EXPECT_TRUE(text("obstacle").contains("qor-virud --install"));
    EXPECT_FALSE(isShown("loading"));
    screenshot("not-installed");
}

TEST(LaunchPicture, FollowsDensityAndResolution)
{
    using namespace MultiDPISplashScreen;
    const std::tuple<int, int, QUrl> cases[] = {
        {160, 2000, SplashImage640}, {240, 959, SplashImage768},  {240, 960, SplashImage720},
        {240, 1279, SplashImage720}, {240, 1280, SplashImage960}, {320, 1280, SplashImage640},
    };
    for (const auto &[density, resolution, picture] : cases) {
        EXPECT_EQ(getImageClass(0.5, density, resolution).path(), picture.path()) << resolution;
        EXPECT_FALSE(QImage(":" + picture.path()).isNull());
    }
}

} // namespace qor::test
