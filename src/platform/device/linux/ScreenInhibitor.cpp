#include "platform/device/linux/ScreenInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingReply>

namespace qor {
namespace {

constexpr int replyTimeoutMs = 2000;

QDBusPendingCall callScreenSaver(const QString &method, const QVariantList &arguments)
{
    constexpr auto name = "org.freedesktop.ScreenSaver";
    QDBusMessage call = QDBusMessage::createMethodCall(name, "/org/freedesktop/ScreenSaver", name, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call, replyTimeoutMs);
}

} // namespace

ScreenInhibitor::ScreenInhibitor(QObject *parent)
    : QObject(parent)
    , m_request(new QDBusPendingCallWatcher(
          callScreenSaver("Inhibit", {QCoreApplication::applicationName(), "Taking orders"}), this))
{
}

ScreenInhibitor::~ScreenInhibitor()
{
    // The desktop itself ends the inhibition of an app that has left the bus.
    if (QCoreApplication::closingDown())
        return;
    QDBusPendingReply<uint> cookie = *m_request;
    cookie.waitForFinished();
    if (cookie.isValid())
        callScreenSaver("UnInhibit", {cookie.value()});
}

} // namespace qor
