#pragma once

#include "platform/events/Signal.h"
#include "platform/peers/GroupNotice.h"
#include "platform/peers/PeerDatagram.h"
#include "platform/time/Clock.h"

#include <map>

namespace qor {

class PeerSockets;

/// Where the stations of a group meet.
struct PeerNetwork {
    QString interfaceName; ///< Empty for the one that the system chooses.
    quint16 port = 0;
    int timeToLive = 1;

    /// As the configuration says.
    static PeerNetwork configured();
};

/// This station's membership of a serverless group on the local network. Members say hello by multicast at
/// every heartbeat, and whoever is heard is a neighbour until it says goodbye or falls silent. Nothing here
/// is acknowledged: a sender that must be heard repeats its message.
class PeerGroup {
public:
    static constexpr Milliseconds Heartbeat{2000};
    static constexpr int SilentBeatsAllowed = 5;
    /// Each host may hold as many of these as the others leave room for; see makeRoomFor().
    static constexpr int MostNeighbours = 256;

    PeerGroup();
    /// Says goodbye.
    ~PeerGroup();
    Q_DISABLE_COPY_MOVE(PeerGroup)

    /// False when the network cannot be used; the station then stays outside.
    bool join(const QString &name, const PeerNetwork &network);

    /// 32 hexadecimal digits, new for each member. They are also its address within the group.
    QString peerId() const;
    int neighbourCount() const;

    /// Each is false when the envelope went to nobody.
    bool sendToAllNeighbours(const Record &envelope);
    /// To the neighbour with the next higher address; after the highest comes the lowest.
    bool sendToNextNeighbour(const Record &envelope);
    bool post(const Record &envelope);

    /// A handler may send, but must not destroy the group.
    Signal<const GroupNotice &> noticed;

private:
    struct Neighbour;

    void beat();
    void receive(const QByteArray &bytes, const PeerAddress &from);
    bool hear(const QByteArray &id, const PeerAddress &from);
    bool makeRoomFor(const QHostAddress &host);
    void forget(const QByteArray &id);
    void notify(GroupNotice::Kind kind, const QByteArray &id, const PeerAddress &from = {},
                const Record &envelope = {});
    QByteArray datagram(PeerDatagram::Kind kind, const Record &envelope = {}) const;

    QByteArray m_id;
    QByteArray m_groupKey;
    std::unique_ptr<PeerSockets> m_sockets;
    std::map<QByteArray, std::unique_ptr<Neighbour>> m_neighbours;
    Subscription m_heartbeat;
};

} // namespace qor
