#pragma once

#include "platform/peers/PeerAddress.h"

#include <QUdpSocket>

#include <functional>

namespace qor {

struct PeerNetwork;

/// A member's two sockets. One hears the group's multicast, on a port that all stations of a machine share.
/// Everything is sent from the other, so a datagram's source is where its sender can be reached directly.
class PeerSockets {
public:
    using Receiver = std::function<void(const QByteArray &bytes, const PeerAddress &from)>;

    explicit PeerSockets(Receiver receiver);

    bool open(const PeerNetwork &network);
    bool multicast(const QByteArray &bytes);
    bool send(const QByteArray &bytes, const PeerAddress &to);
    /// Hands over what has arrived, without waiting for the event loop.
    void readWaiting();

private:
    void read(QUdpSocket &socket);

    Receiver m_receiver;
    QUdpSocket m_shared;
    QUdpSocket m_own;
    quint16 m_port = 0;
};

} // namespace qor
