/*
 * Moves datagrams between the network and the receiver callback. open() must succeed before
 * anything is sent, as it binds both sockets and sets the port that multicast() uses. Incoming
 * data reaches read() through readyRead or through readWaiting(), and both sockets feed the same
 * receiver.
 */
#include "platform/peers/PeerSockets.h"

#include "platform/peers/PeerGroup.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QNetworkProxy>

namespace qor {
namespace {

/// A flood of datagrams must leave the screen its turn.
constexpr int MostReadsAtOnce = 256;

QHostAddress groupAddress()
{
    return QHostAddress(QStringLiteral("239.128.0.1"));
}

QHostAddress addressOn(const QNetworkInterface &interface)
{
    for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
            return entry.ip();
    }
    return QHostAddress::AnyIPv4;
}

} // namespace

PeerSockets::PeerSockets(Receiver receiver)
    : m_receiver(std::move(receiver))
{
    for (QUdpSocket *socket : {&m_shared, &m_own}) {
        // Keeps an application-wide proxy from being applied to this local traffic.
        socket->setProxy(QNetworkProxy::NoProxy);
        QObject::connect(socket, &QUdpSocket::readyRead, socket, [this, socket] { read(*socket); });
    }
}

bool PeerSockets::open(const PeerNetwork &network)
{
    const QNetworkInterface interface = QNetworkInterface::interfaceFromName(network.interfaceName);
    // An empty name also gives an invalid interface, but that leaves the choice to the system;
    // only a name that matches nothing is an error.
    if (!network.interfaceName.isEmpty() && !interface.isValid())
        return false;

    m_port = network.port;
    // m_own is bound without a port, so the system picks a free one and several stations can run
    // on one machine.
    if (!m_shared.bind(groupAddress(), m_port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
        || !m_shared.joinMulticastGroup(groupAddress(), interface) || !m_own.bind(addressOn(interface)))
        return false;

    if (interface.isValid())
        m_own.setMulticastInterface(interface);
    m_own.setSocketOption(QAbstractSocket::MulticastTtlOption, network.timeToLive);
    // Lets other stations on this machine hear the multicasts; the sender hears its own too.
    m_own.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    return true;
}

bool PeerSockets::multicast(const QByteArray &bytes)
{
    return send(bytes, {groupAddress(), m_port});
}

bool PeerSockets::send(const QByteArray &bytes, const PeerAddress &to)
{
    // A failed write returns -1 and so counts as not sent.
    return m_own.writeDatagram(bytes, to.host, to.port) == bytes.size();
}

void PeerSockets::readWaiting()
{
    read(m_shared);
    read(m_own);
}

void PeerSockets::read(QUdpSocket &socket)
{
    // Datagrams beyond the limit stay in the socket's queue.
    for (int count = 0; count < MostReadsAtOnce && socket.hasPendingDatagrams(); ++count) {
        const QNetworkDatagram datagram = socket.receiveDatagram();
        m_receiver(datagram.data(), {datagram.senderAddress(), quint16(datagram.senderPort())});
    }
}

} // namespace qor
