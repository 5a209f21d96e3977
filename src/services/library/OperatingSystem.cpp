/*
 * Connects a desktop terminal to its device: the screen size, the tray or dock icon, and the
 * reports of an idle user. The picture and the menu are set by separate calls that fill in one
 * shared icon and hand it over whole, so neither call wipes out what the other has set. Idle
 * reports go to a pair of handlers that switch the frame rate and AppVars::OSIdle.
 */
#include "services/library/OperatingSystem.h"

#include "model/library/UnreadVars.h"
#include "model/state/AppVars.h"
#include "platform/device/Device.h"
#include "platform/device/Tray.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"

#include <QCoreApplication>
#include <QWindow>

namespace qor::OperatingSystem {

namespace {

constexpr int IdleFrameRate = 24;
constexpr int ActiveFrameRate = 40;

/// The device takes the icon whole, while its picture and its menu are set apart.
TrayIcon &appIcon()
{
    static TrayIcon icon;
    return icon;
}

void restoreWindow(bool fullScreen)
{
    QWindow *window = AppVars::AppStage();
    // Without a main window, a click on the icon does nothing.
    if (!window)
        return;
    // Shown before it is activated, since a hidden window cannot take the focus.
    window->setVisibility(fullScreen ? QWindow::FullScreen : QWindow::Windowed);
    window->requestActivate();
}

void logWhenDebugging(const QString &message)
{
    if (AppVars::Debug)
        AppMobileMaster::LogToFile(message);
}

} // namespace

Record ScreenCapabilities(Bounds bounds)
{
    const ScreenInfo screen = Device::current().screen();
    const QSize size = bounds == Bounds::Whole ? screen.size : screen.visibleSize;
    return {{"width", size.width()}, {"height", size.height()}};
}

void trayIcon(const QImage &trayPicture, const QImage &dockPicture)
{
    const IconPlace place = Device::current().iconPlace();
    if (place == IconPlace::None)
        return;
    // Any place other than None and Tray counts as a dock here.
    appIcon().picture = place == IconPlace::Tray ? trayPicture : dockPicture;
    Device::current().setTrayIcon(appIcon());
}

void nativeMenu(bool fullScreenApp)
{
    const IconPlace place = Device::current().iconPlace();
    if (place == IconPlace::None)
        return;
    TrayIcon &icon = appIcon();
    // The labels are fetched now, so after a change of language the menu keeps its old texts until
    // nativeMenu() is called again.
    icon.menu = {{Lang::nativeMenu("about.text"), aboutApplication},
                 {Lang::nativeMenu("close.text"), QCoreApplication::quit}};
    if (place == IconPlace::Tray) {
        icon.tooltip = descriptorText("description") + " / " + descriptorText("copyright");
        // The mode is fixed at this call: a click restores the window to it, whatever mode the
        // window was in last.
        icon.onClicked = [fullScreenApp] { restoreWindow(fullScreenApp); };
    }
    // Not reached where there is no place for an icon, so OStype then keeps its initial "Win",
    // with a capital.
    OStype = place == IconPlace::Tray ? "win" : "nix";
    Device::current().setTrayIcon(icon);
}

Subscription setIdle(int seconds)
{
    return Device::current().watchIdle(std::chrono::seconds(seconds),
                                       [](bool idle) { idle ? userIdleHandler() : userActiveHandler(); });
}

void userIdleHandler()
{
    frameRate = IdleFrameRate;
    AppVars::OSIdle = true;
    logWhenDebugging("Mashine: User is IDLE");
    // The setting counts as a number: 5 makes the screen saver due, 0 does not.
    if (Value(AppVars::SettingValue("POS_screensaver")).toInt() > 0)
        ScreenSaver();
    GarbageCollect();
}

void userActiveHandler()
{
    frameRate = ActiveFrameRate;
    logWhenDebugging("Mashine: User is ACTIVE");
    AppVars::OSIdle = false;
}

void ScreenSaver()
{
    qDebug("The screen saver is due.");
}

} // namespace qor::OperatingSystem
