#pragma once

#include <QUrl>

class QScreen;

/// The picture that is shown while the app loads.
namespace qor::MultiDPISplashScreen {

inline const QUrl SplashImage640("qrc:/assets/launch_640.svg");
inline const QUrl SplashImage768("qrc:/assets/launch_768.svg");
inline const QUrl SplashImage720("qrc:/assets/launch_720.svg");
inline const QUrl SplashImage960("qrc:/assets/launch_960.svg");

/// The resolution is the screen's longer side in pixels. The aspect ratio plays no part.
QUrl getImageClass(double aspectRatio, int densityClass, int resolution);

QUrl imageFor(const QScreen &screen);

} // namespace qor::MultiDPISplashScreen
