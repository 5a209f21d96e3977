#pragma once

#include "platform/device/Tray.h"

#include <QDBusArgument>
#include <QDBusObjectPath>

namespace qor {

class TrayMenu;

/// The app's icon in the desktop's tray, offered on the session bus. Qt's own needs the widget library.
class StatusNotifierItem final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category CONSTANT)
    Q_PROPERTY(QString Status READ status CONSTANT)
    Q_PROPERTY(QString Id READ name CONSTANT)
    Q_PROPERTY(QString Title READ name CONSTANT)
    Q_PROPERTY(QList<qor::StatusNotifierItem::Pixmap> IconPixmap READ pixmaps NOTIFY NewIcon)
    Q_PROPERTY(qor::StatusNotifierItem::ToolTip ToolTip READ toolTip NOTIFY NewToolTip)
    Q_PROPERTY(QDBusObjectPath Menu READ menuPath CONSTANT)

public:
    struct Pixmap {
        QSize size;
        QByteArray argb; ///< Big-endian.
    };
    struct ToolTip {
        QString title;
    };

    StatusNotifierItem(const TrayIcon &icon, QObject *parent);

    static bool isTrayAvailable();
    void setIcon(const TrayIcon &icon);

public slots:
    void Activate(int x, int y);

signals:
    void NewIcon();
    void NewToolTip();

private:
    static QString category() { return "ApplicationStatus"; }
    static QString status() { return "Active"; }
    static QString name();
    static QDBusObjectPath menuPath() { return QDBusObjectPath("/MenuBar"); }
    QList<Pixmap> pixmaps() const;
    ToolTip toolTip() const { return {m_icon.tooltip}; }

    TrayIcon m_icon;
    TrayMenu *m_menu;
};

} // namespace qor
