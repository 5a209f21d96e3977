#pragma once

#include "platform/value/Value.h"

namespace qor::AppFunctions {

/// The text, or "-" for an empty one, count times in a row.
QString StrBuild(const QString &text, int count = 10);

/// Characters drawn from the alphabet. Not for secrets.
QString RandomString(int length, QStringView alphabet);
/// The same from letters, digits and punctuation.
QString RandomString(int length = 1);

/// Without the named characters at either end.
QString Trim(const QString &text, QStringView characters = u" \t\n\r");

/// The value's text, filled from the left to the width and never cut.
QString Lpad(const Value &value = {}, int width = 2, const QString &fill = QStringLiteral("0"));

/// A text longer than max becomes its first max - 1 characters and the suffix, or, when the stop character is
/// one of the last two that fit, its first max characters.
QString Shorten(const Value &value, int max, const QString &suffix = QStringLiteral("."), QChar stop = {});

/// Breaks at blanks. The word that opens a line does not count toward its width.
QString WordWrap(const QString &text, int width = 1, const QString &separator = QStringLiteral("<br>"));

/// A byte count in the unit "k" (whole), "m", "g", "t" (two decimals) or "b" (bits).
QString BytesTo(double bytes, const QString &unit = QStringLiteral("k"));

} // namespace qor::AppFunctions
