/*
 * Keeps the table of neighbours and turns datagrams into notices. After join() two things drive
 * it: receive(), which the sockets call for each datagram, and beat(), which the clock calls. Both
 * change the table through hear() and forget(), which also report who came and went. The table
 * fills only from received datagrams, so it is empty until join() has succeeded.
 */
#include "platform/peers/PeerGroup.h"

#include "platform/config/Configuration.h"
#include "platform/crypto/Random.h"
#include "platform/peers/PeerSockets.h"

namespace qor {

struct PeerGroup::Neighbour {
    PeerAddress address;
    // Heartbeats since the last sign of life; hear() brings it back to 0 by replacing the whole
    // struct.
    int silentBeats = 0;
};

PeerNetwork PeerNetwork::configured()
{
    const Configuration &configuration = Configuration::current();
    return {configuration.peerInterface, configuration.peerPort, configuration.peerTimeToLive};
}

PeerGroup::PeerGroup()
    : m_id(crypto::randomBytes(PeerDatagram::SenderSize))
{
}

PeerGroup::~PeerGroup()
{
    if (m_sockets)
        m_sockets->multicast(datagram(PeerDatagram::Kind::Goodbye));
}

bool PeerGroup::join(const QString &name, const PeerNetwork &network)
{
    auto sockets = std::make_unique<PeerSockets>(std::bind_front(&PeerGroup::receive, this));
    // The members are still untouched here, so a failed attempt changes nothing.
    if (!sockets->open(network))
        return false;

    // Must be set before the hello goes out, which carries it, and before any datagram arrives,
    // since receive() compares against it.
    m_groupKey = PeerDatagram::keyOf(name);
    m_sockets = std::move(sockets);
    m_sockets->multicast(datagram(PeerDatagram::Kind::Hello));
    m_heartbeat = Clock::current().every(Heartbeat, [this] { beat(); });
    return true;
}

QString PeerGroup::peerId() const
{
    return QString::fromLatin1(m_id.toHex());
}

int PeerGroup::neighbourCount() const
{
    return static_cast<int>(m_neighbours.size());
}

bool PeerGroup::sendToAllNeighbours(const Record &envelope)
{
    const QByteArray bytes = datagram(PeerDatagram::Kind::DirectMessage, envelope);
    bool sent = false;
    // Needs no check of m_sockets: without a successful join() there are no neighbours and the
    // loop does not run.
    for (const auto &[id, neighbour] : m_neighbours)
        sent |= m_sockets->send(bytes, neighbour->address);
    return sent;
}

bool PeerGroup::sendToNextNeighbour(const Record &envelope)
{
    if (m_neighbours.empty())
        return false;
    // Ids are compared as raw bytes. Among neighbours 10 and 90, station 40 sends to 90, and
    // station 95 finds none higher and wraps round to 10. The own id is not in the table, because
    // receive() drops it.
    const auto higher = m_neighbours.upper_bound(m_id);
    const auto next = higher == m_neighbours.end() ? m_neighbours.begin() : higher;
    return m_sockets->send(datagram(PeerDatagram::Kind::DirectMessage, envelope), next->second->address);
}

bool PeerGroup::post(const Record &envelope)
{
    return m_sockets && m_sockets->multicast(datagram(PeerDatagram::Kind::Posting, envelope));
}

void PeerGroup::beat()
{
    m_sockets->multicast(datagram(PeerDatagram::Kind::Hello));
    // A neighbour whose hello lies unread, because this station was busy, has not been silent.
    m_sockets->readWaiting();

    // Collected first, since forget() erases from the map that the loop is walking.
    QByteArrayList silent;
    for (const auto &[id, neighbour] : m_neighbours) {
        // With 5 beats allowed, the sixth silent one removes the neighbour, some 10 to 12 seconds
        // after it was last heard.
        if (++neighbour->silentBeats > SilentBeatsAllowed)
            silent.append(id);
    }
    for (const QByteArray &id : silent)
        forget(id);
}

void PeerGroup::receive(const QByteArray &bytes, const PeerAddress &from)
{
    const auto received = PeerDatagram::parse(bytes, m_groupKey);
    // This station's own multicasts come back to it and are dropped here.
    if (!received || received->sender == m_id)
        return;
    // Handled before hear(), which would otherwise take in a stranger, perhaps at another's cost,
    // only to remove it.
    if (received->kind == PeerDatagram::Kind::Goodbye)
        return forget(received->sender);
    if (!hear(received->sender, from))
        return;

    if (received->kind == PeerDatagram::Kind::DirectMessage)
        notify(GroupNotice::Kind::DirectMessage, received->sender, from, received->envelope);
    else if (received->kind == PeerDatagram::Kind::Posting)
        notify(GroupNotice::Kind::Posting, received->sender, from, received->envelope);
}

/// Takes a sign of life; false when it comes from a newcomer for whom there is no room.
bool PeerGroup::hear(const QByteArray &id, const PeerAddress &from)
{
    // Any datagram counts as a sign of life and also updates the address, should the sender's port
    // have changed.
    if (const auto known = m_neighbours.find(id); known != m_neighbours.end()) {
        *known->second = {from};
        return true;
    }
    if (neighbourCount() >= MostNeighbours && !makeRoomFor(from.host))
        return false;

    m_neighbours.emplace(id, std::make_unique<Neighbour>(Neighbour{from}));
    // The newcomer need not wait for the next heartbeat to learn of this station.
    m_sockets->send(datagram(PeerDatagram::Kind::Hello), from);
    // Raised after the insertion, so that a handler can already send to the newcomer.
    notify(GroupNotice::Kind::NeighbourConnected, id, from);
    return true;
}

/// Peer ids cost nothing, so one host could name as many neighbours as there is room for. The host that holds
/// the most gives up the one it has been silent on longest, as long as it holds more than the newcomer's
/// host.
bool PeerGroup::makeRoomFor(const QHostAddress &host)
{
    QHash<QHostAddress, int> held;
    for (const auto &[id, neighbour] : m_neighbours)
        ++held[neighbour->address.host];
    QHostAddress largest = host;
    for (auto share = held.cbegin(); share != held.cend(); ++share) {
        // Strictly more is needed, so a tie leaves the newcomer's host as largest and the newcomer
        // is refused. If A holds 200 and B 56, a newcomer from B displaces one of A's, while one
        // from A is turned away.
        if (share.value() > held.value(largest))
            largest = share.key();
    }
    if (largest == host)
        return false;

    auto quietest = m_neighbours.end();
    for (auto neighbour = m_neighbours.begin(); neighbour != m_neighbours.end(); ++neighbour) {
        if (neighbour->second->address.host == largest
            && (quietest == m_neighbours.end()
                || neighbour->second->silentBeats > quietest->second->silentBeats))
            quietest = neighbour;
    }
    // The largest host holds at least one neighbour, so quietest is valid. The id is copied
    // because forget() still needs it after the erasure has destroyed the map's key.
    forget(QByteArray(quietest->first));
    return true;
}

void PeerGroup::forget(const QByteArray &id)
{
    // A goodbye from an unknown station erases nothing and so raises no notice.
    if (m_neighbours.erase(id) > 0)
        notify(GroupNotice::Kind::NeighbourDisconnected, id);
}

void PeerGroup::notify(GroupNotice::Kind kind, const QByteArray &id, const PeerAddress &from,
                       const Record &envelope)
{
    noticed.raise({kind, QString::fromLatin1(id.toHex()), envelope, from});
}

QByteArray PeerGroup::datagram(PeerDatagram::Kind kind, const Record &envelope) const
{
    return PeerDatagram{kind, m_groupKey, m_id, envelope}.toBytes();
}

} // namespace qor
