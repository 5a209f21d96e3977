#include "services/peers/LocalNet.h"

#include "model/state/AppVars.h"
#include "platform/amf3/Amf3.h"
#include "platform/events/EventDispatcher.h"
#include "platform/peers/PeerGroup.h"
#include "services/peers/GroupMessages.h"
#include "services/peers/LocalNetEvent.h"

#include <QCryptographicHash>

#include <cstdlib>

namespace qor {
namespace {

QByteArray digestOf(const Record &envelope)
{
    return QCryptographicHash::hash(amf3::encode(envelope), QCryptographicHash::Sha256);
}

} // namespace

LocalNet::LocalNet(LocalNetHost &host)
    : m_host(host)
    , ng(std::make_unique<PeerGroup>())
    , m_joining(Clock::nextFrame([this] { join(); }))
    , m_notices(ng->noticed.connect([this](const GroupNotice &notice) { onNotice(notice); }))
{
}

LocalNet::~LocalNet() = default;

void LocalNet::BroadcastMessage(const QString &message, const Value &payload, bool noResend)
{
    if (!ng_connected)
        return;

    Record envelope = GroupMessages::envelope(m_host.appName(), message, payload, ng->peerId());
    if (!noResend)
        broadcastedMessages.set(envelope["id"].toString(), envelope);
    if (!ng->sendToAllNeighbours(envelope)) {
        envelope.set("ms", Clock::current().now().toMSecsSinceEpoch());
        ng->post(envelope);
    }
}

void LocalNet::acknowledge(const GroupNotice &message)
{
    const Value id = message.envelope["id"];
    if (!acknowledgedMessages.contains(id.toString())) {
        acknowledgedOrder.append(id.toString());
        if (acknowledgedOrder.size() > MostAcknowledged)
            acknowledgedMessages.remove(acknowledgedOrder.takeFirst());
    }
    acknowledgedMessages.insert(id.toString(),
                                {message.peerId, message.from, digestOf(message.envelope), {}});
    sendAcknowledgement(id);
}

void LocalNet::sendAcknowledgement(const Value &id)
{
    acknowledgedMessages[id.toString()].last = Clock::current().now();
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

/// Takes note of a direct message; false when it has been seen before.
bool LocalNet::acceptDirect(const GroupNotice &notice)
{
    const Record &envelope = notice.envelope;
    const QString id = envelope["id"].toString();
    if (const auto seen = receivedMessages.find(id); seen != receivedMessages.end()) {
        ++*seen;
        acknowledgeRepeat(notice);
        return false;
    }

    const QString message = envelope["message"].toString();
    if (message == GroupMessages::Accepted)
        broadcastedMessages.remove(envelope["payload"]["id"].toString());
    else if (message != GroupMessages::Welcome)
        receivedMessages.insert(id, 1);
    return true;
}

/// The sender has not heard the acknowledgement. Repeats that come close together are answered once. Anyone
/// can name a kept message's id, so only its sender is answered, and only when it says the same again.
void LocalNet::acknowledgeRepeat(const GroupNotice &message)
{
    const Value id = message.envelope["id"];
    const auto kept = acknowledgedMessages.constFind(id.toString());
    if (kept == acknowledgedMessages.constEnd() || kept->station != message.peerId
        || kept->address != message.from || kept->digest != digestOf(message.envelope))
        return;
    // Either way round, should the clock have been set back.
    const qint64 elapsed = kept->last.msecsTo(Clock::current().now());
    if (std::abs(elapsed) >= AcknowledgementInterval.count())
        sendAcknowledgement(id);
}

} // namespace qor
