#include "shell/peers/MulticastProvider.h"

#include "model/state/AppVars.h"
#include "platform/events/EventDispatcher.h"
#include "services/peers/GroupMessages.h"
#include "services/peers/LocalNet.h"
#include "services/peers/LocalNetEvent.h"

namespace qor::MulticastProvider {
namespace {

/// The waiter's id as a number or as its plain digits: read loosely, "0x2" or "2.0" would name waiter 2.
bool namesCurrentUser(const Value &user_id)
{
    const std::optional<Id> id = user_id.exactId();
    return id && id == AppVars::CurrentUser["user_id"].exactId();
}

bool isMyFinishedOrder(const Record &envelope)
{
    const Value &payload = envelope["payload"];
    return envelope["message"] == Value(GroupMessages::OrderFinished) && payload.isRecord()
           && looseEquals(payload["app_uid"], AppVars::IUID) && namesCurrentUser(payload["user_id"]);
}

} // namespace

void HandleMulticastMessage(const GroupNotice &notice, List &messages, LocalNet &group, EventDispatcher &app)
{
    if (notice.kind != GroupNotice::Kind::DirectMessage || !isMyFinishedOrder(notice.envelope))
        return;

    const Value id = notice.envelope["id"];
    messages.addItem(notice.envelope);
    if (messages.size() > MostMessages)
        messages.removeItemAt(0);
    group.acknowledge(notice);
    app.dispatchEvent(LocalNetEvent(LocalNetEvent::OnNewMessageForMe, id));
}

void KitchenDisplay_NewOrder(const Value &) {}

} // namespace qor::MulticastProvider
