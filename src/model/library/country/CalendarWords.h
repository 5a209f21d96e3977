#pragma once

#include "platform/value/Value.h"

#include <QDateTime>

namespace qor::Localization {

/// January first.
QStringList MonthNames();
/// One letter each, Sunday first.
QStringList DayNames();

/// The country's pattern for a day and a time.
QString LocalTimeFormat();
/// MM/DD/YYYY in every country.
QString SystemDate(const QDateTime &date);

/// By country code, the words for seconds, minutes, hours, days, weeks, months and years.
const Record &TimePassedText();

} // namespace qor::Localization
