#pragma once

#include "services/package/AppInfo.h"

#include <QImage>

/// For a terminal that runs on a desktop: its screen, its tray or dock icon, and an idle user.
namespace qor::OperatingSystem {

/// "win" once nativeMenu() has found a tray, "nix" once it has found a dock.
inline QString OStype = QStringLiteral("Win");

enum class Bounds { Whole, Visible };
/// {width, height} of the main screen.
Record ScreenCapabilities(Bounds bounds = Bounds::Whole);

/// Shows the picture that suits the system; nothing happens where it has neither tray nor dock.
void trayIcon(const QImage &trayPicture = {}, const QImage &dockPicture = {});
/// Gives that icon its menu. A click on a tray icon brings the window back.
void nativeMenu(bool fullScreenApp = false);

/// Calls the two handlers below as the user leaves and comes back, until the subscription ends.
Subscription setIdle(int seconds = 60);
void userIdleHandler();
void userActiveHandler();
/// The frames per second that those handlers ask for. The window draws on demand, so an idle one draws none.
inline int frameRate = 40;

void ScreenSaver();

/// There is no about box, and nothing to collect.
inline void aboutApplication() {}
inline void GarbageCollect() {}

} // namespace qor::OperatingSystem
