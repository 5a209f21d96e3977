#pragma once

#include "platform/value/Value.h"

/// What the stations of a venue say to each other.
namespace qor::GroupMessages {

inline const QString Welcome = QStringLiteral("Welcome");
/// payload: {id} of the envelope that it acknowledges.
inline const QString Accepted = QStringLiteral("QOR::MSG_ACCEPTED");
/// payload: {app_uid, user_id, time, description, user_name}.
inline const QString OrderFinished = QStringLiteral("RAVOZU::ORDER_FINISHED");

/// The name of the group of the venue with this pe_uid.
QString groupName(const QString &venueId);

/// A new envelope with an id of its own, stamped with the present time.
Record envelope(const QString &app, const QString &message, const Value &payload, const QString &sender);

} // namespace qor::GroupMessages
