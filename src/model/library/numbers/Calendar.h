#pragma once

#include "platform/value/Text.h"

#include <QDateTime>

namespace qor::AppFunctions {

/// Seconds since 1970 of a text that StrToDate reads, but always in local time; 0 when unreadable.
qint64 StrToTime(const QString &text = {});

/// By the pattern letters of QDateTime; an absent pattern means "yyyy-MM-dd HH:mm:ss".
QString DateFormat(const QDateTime &date, const Text &pattern = {}, bool utc = false);

/// The time of day now.
QString Time(bool withSeconds = false);

/// "days:2, hours:03, minutes:04" in the country's words; empty for a country that has none.
QString GetTimeDifference(const QDateTime &from, const QDateTime &to);

/// The first day of the text's month, or of this month, at that local time.
QDateTime DateMonthStart(const QString &text = {}, int hours = 0, int minutes = 0);

/// The same day at that local time.
QDateTime ConclusionDateTime(const QDateTime &date, int hours = 0, int minutes = 0);

} // namespace qor::AppFunctions
