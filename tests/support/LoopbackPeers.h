#pragma once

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

} // namespace qor::test
