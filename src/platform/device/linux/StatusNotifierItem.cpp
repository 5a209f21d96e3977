#include "platform/device/linux/StatusNotifierItem.h"

#include "platform/device/linux/BusStructure.h"
#include "platform/device/linux/TrayMenu.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QtEndian>

namespace qor {
namespace {

constexpr auto watcherName = "org.kde.StatusNotifierWatcher";

void announceItem()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage call = QDBusMessage::createMethodCall(watcherName, "/StatusNotifierWatcher", watcherName,
                                                       "RegisterStatusNotifierItem");
    bus.send(call << bus.baseService());
}

} // namespace

QDBusArgument &operator<<(QDBusArgument &out, const StatusNotifierItem::Pixmap &pixmap)
{
    return writeStructure(out, pixmap.size.width(), pixmap.size.height(), pixmap.argb);
}

const QDBusArgument &operator>>(const QDBusArgument &in, StatusNotifierItem::Pixmap &pixmap)
{
    return readStructure(in, pixmap.size.rwidth(), pixmap.size.rheight(), pixmap.argb);
}

// The form has room for an icon name, pictures and a description too.
QDBusArgument &operator<<(QDBusArgument &out, const StatusNotifierItem::ToolTip &toolTip)
{
    return writeStructure(out, QString(), QList<StatusNotifierItem::Pixmap>(), toolTip.title, QString());
}

const QDBusArgument &operator>>(const QDBusArgument &in, StatusNotifierItem::ToolTip &toolTip)
{
    return readStructure(in, QString(), QList<StatusNotifierItem::Pixmap>(), toolTip.title, QString());
}

StatusNotifierItem::StatusNotifierItem(const TrayIcon &icon, QObject *parent)
    : QObject(parent)
    , m_menu(new TrayMenu(this))
{
    qDBusRegisterMetaType<Pixmap>();
    qDBusRegisterMetaType<QList<Pixmap>>();
    qDBusRegisterMetaType<ToolTip>();
    setIcon(icon);

    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.registerObject("/StatusNotifierItem", this, QDBusConnection::ExportAllContents);
    bus.registerObject(menuPath().path(), m_menu, QDBusConnection::ExportAllContents);
    announceItem();
}

bool StatusNotifierItem::isTrayAvailable()
{
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(watcherName).value();
}

void StatusNotifierItem::setIcon(const TrayIcon &icon)
{
    m_icon = icon;
    m_menu->setItems(icon.menu);
    emit NewIcon();
    emit NewToolTip();
}

void StatusNotifierItem::Activate(int, int)
{
    if (const auto onClicked = m_icon.onClicked)
        onClicked();
}

QString StatusNotifierItem::name()
{
    return QCoreApplication::applicationName();
}

QList<StatusNotifierItem::Pixmap> StatusNotifierItem::pixmaps() const
{
    if (m_icon.picture.isNull())
        return {};
    const QImage picture = m_icon.picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray argb(picture.sizeInBytes(), Qt::Uninitialized);
    qToBigEndian<QRgb>(picture.constBits(), argb.size() / sizeof(QRgb), argb.data());
    return {{picture.size(), argb}};
}

} // namespace qor
