#include "shell/discovery/QORUDPBroadcast.h"

#include "platform/config/Configuration.h"
#include "services/bus/StaticEventDispatcher.h"
#include "services/store/AppMobileMaster.h"

#include <QMetaEnum>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QUdpSocket>

namespace qor {
namespace {

void reportFailedBind(const QUdpSocket &socket)
{
    const char *name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(socket.error());
    AppMobileMaster::LogToFile("ERROR: QORUDPBroadcast function Bind: " + QString::number(socket.error())
                               + "|" + name + "|" + socket.errorString());
    StaticEventDispatcher::dispatchEvent(StaticEvent(QORUDPBroadcast::SOCKET_ERROR, socket.errorString()));
}

} // namespace

QORUDPBroadcast::QORUDPBroadcast() = default;
QORUDPBroadcast::~QORUDPBroadcast() = default;

void QORUDPBroadcast::Bind(bool stop)
{
    m_socket.reset();
    if (stop)
        return;

    SocketPointer<QUdpSocket> socket(new QUdpSocket);
    socket->setProxy(QNetworkProxy::NoProxy);
    const quint16 port = Configuration::current().discoveryPort;
    if (!socket->bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress))
        return reportFailedBind(*socket);
    m_socket = std::move(socket);
    listen();
}

void QORUDPBroadcast::Send(const QByteArray &bytes, const QString &address, quint16 port)
{
    if (m_socket)
        m_socket->writeDatagram(bytes, QHostAddress(address), port);
}

quint16 QORUDPBroadcast::localPort() const
{
    return m_socket ? m_socket->localPort() : 0;
}

void QORUDPBroadcast::listen()
{
    QObject::connect(m_socket.get(), &QUdpSocket::readyRead, [this] { receive(); });
    QObject::connect(m_socket.get(), &QUdpSocket::errorOccurred, [this] { Bind(); });
}

void QORUDPBroadcast::receive()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (!datagram.isValid())
            return;
        const Record received{{"data", datagram.data()}, {"srcAddress", datagram.senderAddress().toString()}};
        dispatchEvent(QORUDPBroadcastEvent(QORUDPBroadcastEvent::RECEIVED, received));
    }
}

} // namespace qor
