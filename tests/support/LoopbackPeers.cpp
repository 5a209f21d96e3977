#include "support/LoopbackPeers.h"

#include "platform/config/Configuration.h"

#include <QNetworkInterface>
#include <QVariant>

namespace qor::test {

LoopbackPeers::LoopbackPeers()
{
    m_socket.bind(QHostAddress::LocalHost);
    m_socket.setMulticastInterface(QNetworkInterface::interfaceFromName("lo"));
    m_socket.setSocketOption(QAbstractSocket::MulticastTtlOption, 0);

    Configuration &configuration = Configuration::current();
    configuration.peerInterface = "lo";
    configuration.peerPort = m_socket.localPort();
    configuration.peerTimeToLive = 0;
}

void LoopbackPeers::multicast(const QByteArray &bytes)
{
    m_socket.writeDatagram(bytes, QHostAddress("239.128.0.1"), m_socket.localPort());
}

} // namespace qor::test
