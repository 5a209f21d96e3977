#include "shell/peers/MulticastProvider.h"

#include "model/functions/Shown.h"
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

/// Longer than the markup of any finished order whose text fills the screens, tags and all.
constexpr qsizetype LongestDescription = 16 * shown::MostCharacters;

/// A text as the screens show it, and any other single value as it is. What would be a text when read, but
/// holds more, is no member of a finished order.
Value shownOf(const Value &member)
{
    if (member.isText())
        return shown::text(member.toString());
    return member.isRecord() || member.isSequence() || member.isBytes() ? Value() : member;
}

/// Markup may hold any number of tags beside the characters that the screens show; beyond what a finished
/// order needs, it keeps its first characters as they stand, which the screens sanitise as ever.
Value shownDescription(const Value &description)
{
    if (!description.isText())
        return shownOf(description);
    const QString markup = shown::markup(description.toString());
    return markup.size() <= LongestDescription ? markup : shown::text(markup);
}

/// Those of the members named that are held, in their order, each as `shown` gives it.
Record membersOf(const Record &from, const QStringList &names,
                 const std::function<Value(const QString &, const Value &)> &shown)
{
    Record kept;
    for (const QString &key : from.keys()) {
        if (!names.contains(key))
            continue;
        if (Value value = shown(key, from[key]); !value.isAbsent())
            kept.set(key, std::move(value));
    }
    return kept;
}

Value shownPayload(const Value &payload)
{
    return membersOf(payload.asRecord(), {"app_uid", "user_id", "time", "description", "user_name"},
                     [](const QString &key, const Value &member) {
                         return key == "description" ? shownDescription(member) : shownOf(member);
                     });
}

/// The members that the message list reads, each as it shows it, and those kept beside them. A datagram may
/// unfold to 256 K characters, and MostMessages are kept.
Record keptOf(const Record &envelope)
{
    return membersOf(envelope, {"id", "ms", "app", "message", "payload", "sender"},
                     [](const QString &key, const Value &member) {
                         return key == "payload" ? shownPayload(member) : shownOf(member);
                     });
}

} // namespace

void HandleMulticastMessage(const GroupNotice &notice, List &messages, LocalNet &group, EventDispatcher &app)
{
    if (notice.kind != GroupNotice::Kind::DirectMessage || !isMyFinishedOrder(notice.envelope))
        return;

    const Value id = notice.envelope["id"];
    messages.addItem(keptOf(notice.envelope));
    if (messages.size() > MostMessages)
        messages.removeItemAt(0);
    group.acknowledge(notice);
    app.dispatchEvent(LocalNetEvent(LocalNetEvent::OnNewMessageForMe, id));
}

void KitchenDisplay_NewOrder(const Value &) {}

} // namespace qor::MulticastProvider
