/*
 * Joins the venue's peer group and exchanges envelopes with it. Notices from ng enter at
 * onNotice(), which greets new neighbours, filters direct messages through acceptDirect() and
 * passes the rest to the host; acknowledge() then answers a message that has been kept. An
 * envelope sent with resending stays in broadcastedMessages until an Accepted names its id, while
 * receivedMessages tells the repeats of incoming ones.
 */
#include "services/peers/LocalNet.h"

#include "model/state/AppVars.h"
#include "platform/amf3/Amf3.h"
#include "platform/events/EventDispatcher.h"
#include "platform/peers/PeerGroup.h"
#include "services/peers/GroupMessages.h"
#include "services/peers/LocalNetEvent.h"

#include <QCryptographicHash>

namespace qor {
namespace {

QByteArray digestOf(const Record &envelope)
{
    return QCryptographicHash::hash(amf3::encode(envelope), QCryptographicHash::Sha256);
}

} // namespace

// The callbacks capture this; their subscriptions are declared last, so they are destroyed before
// the members that the callbacks use.
LocalNet::LocalNet(LocalNetHost &host)
    : m_host(host)
    , ng(std::make_unique<PeerGroup>())
    , m_joining(Clock::nextFrame([this] { join(); }))
    , m_notices(ng->noticed.connect([this](const GroupNotice &notice) { onNotice(notice); }))
{
}

// Defined here because destroying ng needs the complete PeerGroup, which the header only declares.
LocalNet::~LocalNet() = default;

void LocalNet::BroadcastMessage(const QString &message, const Value &payload, bool noResend)
{
    if (!ng_connected)
        return;

    Record envelope = GroupMessages::envelope(m_host.appName(), message, payload, ng->peerId());
    if (!noResend)
        broadcastedMessages.set(envelope["id"].toString(), envelope);
    if (!ng->sendToAllNeighbours(envelope)) {
        // The posted envelope keeps its id but carries a fresh time.
        envelope.set("ms", Clock::current().now().toMSecsSinceEpoch());
        ng->post(envelope);
    }
}

void LocalNet::acknowledge(const GroupNotice &message)
{
    const Value id = message.envelope["id"];
    // An entry that has been dropped meanwhile leaves nothing to match repeats against, yet this
    // acknowledgement still goes out.
    if (HeardMessages::Heard *heard = receivedMessages.find(id.toString()))
        heard->acknowledgement = {message.peerId, message.from, digestOf(message.envelope),
                                  Clock::current().steady()};
    sendAcknowledgement(id);
}

void LocalNet::sendAcknowledgement(const Value &id)
{
    // noResend keeps acknowledgements out of broadcastedMessages, so they are not sent again to
    // each new neighbour.
    BroadcastMessage(GroupMessages::Accepted, Record{{"id", id}}, true);
}

void LocalNet::join()
{
    const QString venueId = AppVars::ClientData["pe_uid"].toString();
    ng_connected = ng->join(GroupMessages::groupName(venueId), PeerNetwork::configured());
}

void LocalNet::onNotice(const GroupNotice &notice)
{
    if (notice.kind == GroupNotice::Kind::NeighbourConnected)
        greetNeighbour();
    else if (notice.kind == GroupNotice::Kind::NeighbourDisconnected)
        raiseGroupStatus();
    else if (notice.kind == GroupNotice::Kind::DirectMessage && !acceptDirect(notice))
        return;
    m_host.PassMulticastMessage(notice);
}

void LocalNet::greetNeighbour()
{
    BroadcastMessage(GroupMessages::Welcome, nullptr, true);
    raiseGroupStatus();
    for (const Value &kept : broadcastedMessages.values())
        ng->sendToNextNeighbour(kept.asRecord());
}

void LocalNet::raiseGroupStatus()
{
    m_host.groupEvents().dispatchEvent(LocalNetEvent(LocalNetEvent::OnGroupStatus, ng->neighbourCount() + 1));
}

/// Takes note of a direct message; false when it is not to be heard: a repeat, one whose id no station of the
/// group makes, or one for which there is no room yet.
bool LocalNet::acceptDirect(const GroupNotice &notice)
{
    const Record &envelope = notice.envelope;
    // Checked first, since the id becomes a key in receivedMessages and its length is the sender's
    // choice.
    if (!GroupMessages::isId(envelope["id"]))
        return false;
    const QString id = envelope["id"].toString();
    if (HeardMessages::Heard *heard = receivedMessages.repeat(id, notice.from.host)) {
        acknowledgeRepeat(*heard, notice);
        return false;
    }

    const QString message = envelope["message"].toString();
    // Accepted and Welcome are not held in receivedMessages, so they reach the host each time; any
    // other message must find room there before the host hears it.
    if (message == GroupMessages::Accepted)
        broadcastedMessages.remove(envelope["payload"]["id"].toString());
    else if (message != GroupMessages::Welcome)
        return receivedMessages.take(id, notice.from.host);
    return true;
}

/// The sender has not heard the acknowledgement. Repeats that come close together are answered once. Anyone
/// can name a kept message's id, so only its sender is answered, and only when it says the same again.
void LocalNet::acknowledgeRepeat(HeardMessages::Heard &heard, const GroupNotice &message)
{
    auto &kept = heard.acknowledgement;
    if (!kept || kept->station != message.peerId || kept->address != message.from
        || kept->digest != digestOf(message.envelope))
        return;
    const Milliseconds now = Clock::current().steady();
    // After an answer at 5000 ms, a repeat at 5600 is passed over and one at 6200 is answered and
    // restarts the interval.
    if (now - kept->last < AcknowledgementInterval)
        return;
    kept->last = now;
    sendAcknowledgement(message.envelope["id"]);
}

} // namespace qor
