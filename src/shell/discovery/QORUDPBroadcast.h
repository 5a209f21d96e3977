#pragma once

#include "platform/events/EventDispatcher.h"
#include "shell/discovery/QORUDPBroadcastEvent.h"
#include "shell/link/SocketPointer.h"

class QUdpSocket;

namespace qor {

/// Listens for the datagrams by which a register makes itself known, and raises each as RECEIVED.
class QORUDPBroadcast : public EventDispatcher {
public:
    /// Raised on the bus, with the error's text, when the port cannot be bound.
    static inline const QString SOCKET_ERROR = QStringLiteral("ERROR.Socket");
    static constexpr quint16 DEFAULT_SEND_PORT = 5516;

    QORUDPBroadcast();
    ~QORUDPBroadcast() override;

    /// Starts listening afresh on the configured discovery port, or stops.
    void Bind(bool stop = false);
    /// Sends one datagram; nothing while the endpoint is not bound.
    void Send(const QByteArray &bytes, const QString &address, quint16 port = DEFAULT_SEND_PORT);

    /// 0 while the endpoint is not bound.
    quint16 localPort() const;

private:
    void listen();
    void receive();

    SocketPointer<QUdpSocket> m_socket;
};

} // namespace qor
