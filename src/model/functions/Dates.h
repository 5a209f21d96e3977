#pragma once

#include <QDateTime>

namespace qor::AppFunctions {

/// Reads "2024-12-20 18:49:05" as local time, also with "T", "/" or a closing "Z". A UTC offset counts only
/// behind a fraction of a second. The empty text is now; an unreadable one gives an invalid date.
QDateTime StrToDate(const QString &text = {});

/// "2024-12-20 18:49:05", in local time.
QString ToSqlDate(const QDateTime &date);

} // namespace qor::AppFunctions
