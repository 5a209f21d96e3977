#pragma once

#include "platform/value/Value.h"

#include <QDateTime>

/// Numbers, prices and dates in the conventions of the venue's country, AppVars::CurrentLocale.
///
/// A value is a number or a text. One that holds no number is written as the empty text and read as 0.
/// Rounding takes halves toward positive infinity; without it, surplus digits are cut off.
namespace qor::Localization {

/// Rounded: "1.234,5000".
QString LocalDecimal(const Value &value, int precision = 4, bool grouping = true);
/// For the screen: "1.234,56 €".
QString LocalPrice(const Value &value, int precision = 2, bool rounded = false);
/// With the currency's code: "1.234,57 EUR".
QString PrinterPrice(const Value &value, int precision = 2, bool withSymbol = true, bool rounded = true);

/// Reads what a user typed, or what LocalDecimal or PrinterPrice wrote.
double DatabaseDecimal(const Value &value, int precision = 4);
double DatabasePrice(const Value &value, int precision = 2, bool rounded = false);

/// "20.12.2024 18:49:05". An invalid date stands for now.
QString LocalDate(const QDateTime &date = {}, bool withTime = false, bool withYear = true,
                  const QString &timeSeparator = QStringLiteral(":"), bool withSeconds = false);
/// From 0 for Sunday to 6; empty for any other number.
QString DayName(int day = 0);

} // namespace qor::Localization
