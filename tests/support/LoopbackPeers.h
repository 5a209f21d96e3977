#pragma once

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace qor::test {

/// Configures the peer network as a port of this test's own on the loopback interface.
class LoopbackPeers {
public:
    LoopbackPeers();

    /// Sends any bytes to every station on that network.
    void multicast(const QByteArray &bytes);

private:
    QUdpSocket m_socket; ///< Its port is the network's, which keeps other tests off it.
};

/// Another machine on that network: its datagrams come from an address of its own on the loopback interface,
/// where the stations of the test are at 127.0.0.1.
class LoopbackHost {
public:
    explicit LoopbackHost(const QString &address = QStringLiteral("127.0.0.2"));

    /// Sends any bytes to every station on the network that LoopbackPeers configured.
    void multicast(const QByteArray &bytes);
    void send(const QByteArray &bytes, const QHostAddress &host, quint16 port);
    /// The next datagram that has arrived, or an invalid one.
    QNetworkDatagram received();

private:
    QUdpSocket m_socket;
};

} // namespace qor::test
