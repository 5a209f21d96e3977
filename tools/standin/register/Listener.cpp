/*
 * Accepts callers on a loopback port and keeps a shared Connection for each, all with the same
 * handler. Refusing swaps the listening server for a socket that is merely bound to the same port,
 * and back.
 */
#include "standin/register/Listener.h"

#include <QNetworkProxy>

namespace qor::standin {

Listener::Listener(quint16 port, Connection::Handler handler)
    : m_handler(std::move(handler))
{
    m_server.setProxy(QNetworkProxy::NoProxy);
    m_placeholder.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
    // When listening fails m_port stays 0, which is how the owner learns of it.
    if (m_server.listen(QHostAddress::LocalHost, port))
        m_port = m_server.serverPort();
}

void Listener::setRefusing(bool refusing)
{
    // Refusing is the opposite of listening, so when the two differ the wanted state already
    // holds.
    if (refusing != m_server.isListening())
        return;

    if (refusing) {
        m_server.close();
        m_placeholder.bind(QHostAddress::LocalHost, m_port, QAbstractSocket::ShareAddress);
    } else {
        // Listen first and let go of the placeholder after, so that the port is not free in
        // between.
        m_server.listen(QHostAddress::LocalHost, m_port);
        m_placeholder.abort();
    }
}

std::vector<std::shared_ptr<Connection>> Listener::openConnections() const
{
    auto open = m_connections;
    std::erase_if(open, [](const auto &connection) { return !connection->isOpen(); });
    return open;
}

void Listener::accept()
{
    // Closed connections go here and not as they close, which is inside a signal of their own socket.
    m_connections = openConnections();
    while (QTcpSocket *socket = m_server.nextPendingConnection())
        m_connections.push_back(std::make_shared<Connection>(std::unique_ptr<QTcpSocket>(socket), m_handler));
}

} // namespace qor::standin
