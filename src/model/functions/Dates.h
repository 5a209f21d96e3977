#pragma once

#include <QDateTime>

namespace qor::AppFunctions {

/// Reads "2024-12-20 18:49:05", also with "T" or "/", as local time unless a UTC offset follows. A fraction
/// of a second and a closing "Z" are dropped. The empty text is now; an unreadable one gives an invalid date.
QDateTime StrToDate(const QString &text = {});

/// "2024-12-20 18:49:05", in local time.
QString ToSqlDate(const QDateTime &date);

} // namespace qor::AppFunctions
