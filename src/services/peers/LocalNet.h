#pragma once

#include "platform/events/Subscription.h"
#include "platform/peers/GroupNotice.h"
#include "platform/time/Clock.h"
#include "services/peers/HeardMessages.h"

namespace qor {

class EventDispatcher;
class PeerGroup;

/// What the peer group needs of the application object.
class LocalNetHost {
public:
    virtual ~LocalNetHost() = default;

    virtual QString appName() const = 0;
    /// Where LocalNetEvent::OnGroupStatus is raised.
    virtual EventDispatcher &groupEvents() = 0;
    /// Hears every notice of the group but the repeats of a direct message.
    virtual void PassMulticastMessage(const GroupNotice &notice) = 0;
};

/// This terminal as a member of its venue's peer group. A join that fails is neither reported nor tried
/// again: the terminal then works without the other stations.
class LocalNet {
public:
    /// Joins as soon as the running handler has returned. The host must outlive the member.
    explicit LocalNet(LocalNetHost &host);
    ~LocalNet();
    Q_DISABLE_COPY_MOVE(LocalNet)

    /// Sends a new envelope to every neighbour, or posts it when there is none. Unless noResend, it is kept
    /// and sent again whenever a neighbour appears, until one acknowledges it. Before the join nothing
    /// happens.
    void BroadcastMessage(const QString &message = {}, const Value &payload = nullptr, bool noResend = false);
    /// Tells the group that this direct message has been kept. A sender that missed it repeats the message,
    /// and each repeat is acknowledged again, though not more often than AcknowledgementInterval, and only
    /// while it comes from the same station at the same address and says the same, and the message is among
    /// those heard lately (HeardMessages).
    void acknowledge(const GroupNotice &message);

    /// On the steady clock, so that setting the device's time changes nothing.
    static constexpr Milliseconds AcknowledgementInterval{1000};

    bool isJoined() const { return ng_connected; }
    /// How many direct messages are held to tell their repeats (HeardMessages).
    qsizetype heardCount() const { return receivedMessages.size(); }

private:
    void join();
    void onNotice(const GroupNotice &notice);
    void greetNeighbour();
    void raiseGroupStatus();
    bool acceptDirect(const GroupNotice &notice);
    void acknowledgeRepeat(HeardMessages::Heard &heard, const GroupNotice &message);
    void sendAcknowledgement(const Value &id);

    LocalNetHost &m_host;
    std::unique_ptr<PeerGroup> ng;
    bool ng_connected = false;
    Record broadcastedMessages; ///< Envelopes by id, oldest first.
    HeardMessages receivedMessages; ///< The direct messages heard lately.
    Subscription m_joining;
    Subscription m_notices;
};

} // namespace qor
