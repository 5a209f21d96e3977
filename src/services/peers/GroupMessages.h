#pragma once

#include "platform/value/Value.h"

/// What the stations of a venue say to each other.
namespace qor::GroupMessages {

inline const QString Welcome = QStringLiteral("Welcome");
/// payload: {id} of the envelope that it acknowledges.
inline const QString Accepted = QStringLiteral("QOR::MSG_ACCEPTED");
/// payload: {app_uid, user_id, time, description, user_name}.
inline const QString OrderFinished = QStringLiteral("RAVOZU::ORDER_FINISHED");

/// The length of the id that envelope() makes: a GUID's text.
constexpr qsizetype IdLength = 36;
/// Whether a station of the group could have made this id: a text, and no longer than the group's own.
bool isId(const Value &id);

/// The name of the group of the venue with this pe_uid.
QString groupName(const QString &venueId);

/// A new envelope with an id of its own, stamped with the present time.
Record envelope(const QString &app, const QString &message, const Value &payload, const QString &sender);

} // namespace qor::GroupMessages
