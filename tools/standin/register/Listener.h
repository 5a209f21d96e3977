#pragma once

#include "standin/register/Connection.h"

#include <QTcpServer>

namespace qor::standin {

/// The register's port and its callers.
class Listener {
public:
    Listener(quint16 port, Connection::Handler handler);

    quint16 port() const { return m_port; }
    void setRefusing(bool refusing);
    std::vector<std::shared_ptr<Connection>> openConnections() const;

private:
    void accept();

    Connection::Handler m_handler;
    QTcpServer m_server;
    QTcpSocket m_placeholder; ///< Keeps the port from being given to another program while nothing listens.
    quint16 m_port = 0;
    std::vector<std::shared_ptr<Connection>> m_connections;
};

} // namespace qor::standin
