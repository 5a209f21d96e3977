/*
 * Picks the launch picture for a screen from its density class and its longer side, both in real
 * pixels.
 */
#include "app/start/MultiDPISplashScreen.h"

#include <QScreen>

namespace qor::MultiDPISplashScreen {
namespace {

int densityClassOf(double dpi)
{
    return dpi < 200 ? 160 : dpi < 280 ? 240 : 320;
}

} // namespace

QUrl getImageClass(double, int densityClass, int resolution)
{
    if (densityClass != 240)
        return SplashImage640;
    return resolution < 960 ? SplashImage768 : resolution < 1280 ? SplashImage720 : SplashImage960;
}

QUrl imageFor(const QScreen &screen)
{
    // A screen of 360 by 640 with ratio 2 and 120 dots per inch counts as 720 by 1280 at 240,
    // which gives SplashImage960.
    const QSize pixels = screen.size() * screen.devicePixelRatio();
    return getImageClass(double(pixels.width()) / pixels.height(),
                         densityClassOf(screen.physicalDotsPerInch() * screen.devicePixelRatio()),
                         std::max(pixels.width(), pixels.height()));
}

} // namespace qor::MultiDPISplashScreen
