#pragma once

#include <QImage>

#include <functional>

namespace qor {

/// Where the system shows the icons of running apps.
enum class IconPlace { None, Tray, Dock };

struct TrayMenuItem {
    QString title;
    std::function<void()> onChosen;
};

/// The app's icon in the tray or dock.
struct TrayIcon {
    QImage picture;
    QString tooltip;
    std::vector<TrayMenuItem> menu;
    std::function<void()> onClicked;
};

} // namespace qor
