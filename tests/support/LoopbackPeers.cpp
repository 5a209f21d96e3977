/*
 * Keeps the peer network of a test on the loopback interface. LoopbackPeers binds a socket and
 * writes its port into the shared configuration, from which both classes then read the port they
 * multicast to, so it has to be constructed before anything is multicast.
 */
#include "support/LoopbackPeers.h"

#include "platform/config/Configuration.h"

#include <QNetworkInterface>
#include <QVariant>

namespace qor::test {
namespace {

void openOnLoopback(QUdpSocket &socket, const QHostAddress &address)
{
    // No port is given, so the system picks a free one. The multicast settings below need a bound
    // socket.
    socket.bind(address);
    socket.setMulticastInterface(QNetworkInterface::interfaceFromName("lo"));
    // A time to live of 0 keeps multicasts on this machine.
    socket.setSocketOption(QAbstractSocket::MulticastTtlOption, 0);
}

void multicastFrom(QUdpSocket &socket, const QByteArray &bytes)
{
    socket.writeDatagram(bytes, QHostAddress("239.128.0.1"), Configuration::current().peerPort);
}

} // namespace

LoopbackPeers::LoopbackPeers()
{
    openOnLoopback(m_socket, QHostAddress::LocalHost);
    Configuration &configuration = Configuration::current();
    configuration.peerInterface = "lo";
    configuration.peerPort = m_socket.localPort();
    configuration.peerTimeToLive = 0;
}

void LoopbackPeers::multicast(const QByteArray &bytes)
{
    multicastFrom(m_socket, bytes);
}

LoopbackHost::LoopbackHost(const QString &address)
{
    openOnLoopback(m_socket, QHostAddress(address));
}

void LoopbackHost::multicast(const QByteArray &bytes)
{
    multicastFrom(m_socket, bytes);
}

void LoopbackHost::send(const QByteArray &bytes, const QHostAddress &host, quint16 port)
{
    m_socket.writeDatagram(bytes, host, port);
}

QNetworkDatagram LoopbackHost::received()
{
    return m_socket.hasPendingDatagrams() ? m_socket.receiveDatagram() : QNetworkDatagram();
}

} // namespace qor::test
