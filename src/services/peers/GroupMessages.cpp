/*
 * Makes the group name and the envelopes that stations exchange, and checks the ids of those that
 * arrive.
 */
#include "services/peers/GroupMessages.h"

#include "platform/crypto/Random.h"
#include "platform/time/Clock.h"

namespace qor::GroupMessages {

QString groupName(const QString &venueId)
{
    return QStringLiteral("ved.uzidor.EzezuZev/") + venueId;
}

bool isId(const Value &id)
{
    // Only type and length are checked, so 36 characters of any kind pass and 37 do not.
    return id.isText() && id.toString().size() <= IdLength;
}

Record envelope(const QString &app, const QString &message, const Value &payload, const QString &sender)
{
    return {
        {"id", newGuid()},    {"ms", Clock::current().now().toMSecsSinceEpoch()},
        {"app", app},         {"message", message},
        {"payload", payload}, {"sender", sender},
    };
}

} // namespace qor::GroupMessages
