#pragma once

#include "platform/value/Value.h"

/// Laying text out for a printer of fixed-width characters. A width below 1 leaves nothing to wrap into,
/// and no padding is longer than LongestPadding.
namespace qor::AppFunctions {

inline constexpr int ReceiptWidth = 40;
inline constexpr int LongestPadding = 65535;

/// Fills behind the text and never cuts it; an empty fill counts as a blank.
QString Rpad(const Value &value = nullptr, int width = 1, const QString &fill = " ");

/// Breaks inside words too: the first line holds width characters, every later one width - 1.
QString StringWrap(const QString &text = {}, int width = 1, const QString &separator = "<br>");

/// Wraps at white space and centres each line; a word that is too long gets a line of its own.
QString CenterText(const QString &text, int width = ReceiptWidth, const QString &lineEnd = "\n");

/// The two texts at the two ends of one line.
QString PadFormatString(const QString &left, const QString &right, int width = ReceiptWidth);

/// Fills both sides; an odd fill goes in front.
QString CenterFormatString(const QString &text, int width = ReceiptWidth, const QString &fill = " ");

/// Throws std::invalid_argument unless there is one width for each column.
QString PadColumnsRightAlign(const QStringList &columns, const QList<int> &widths);

/// The text behind the ESC/POS command that centres the following lines.
QString CenterESCPOSString(const QString &text);

} // namespace qor::AppFunctions
