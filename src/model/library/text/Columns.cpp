/*
 * Pads, wraps and centres text by counting characters, for output in which each takes one cell.
 * The functions keep no state and build on padding, which turns a negative count into none; that
 * is why text wider than its column comes out whole instead of failing. CenterText gets its lines
 * from filledLines, and PadColumnsRightAlign uses PadFormatString with an empty left text.
 */
#include "model/library/text/Columns.h"

#include <algorithm>
#include <stdexcept>

namespace qor::AppFunctions {
namespace {

QString padding(qsizetype count, const QString &fill = " ")
{
    return fill.repeated(std::clamp<qsizetype>(count, 0, LongestPadding));
}

QStringList filledLines(const QString &text, int width)
{
    QStringList lines;
    for (const QString &word : text.simplified().split(' ')) {
        // The 1 is the blank that joins the word to the line.
        if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= width)
            lines.last() += ' ' + word;
        else
            lines.append(word);
    }
    return lines;
}

} // namespace

QString Rpad(const Value &value, int width, const QString &fill)
{
    const QString text = value.toString();
    const QString unit = fill.isEmpty() ? " " : fill;
    // Rounds up to whole units: 7 characters in width 10 with a two-character fill take (3 + 1) /
    // 2 = 2 units, which makes 11.
    return text + padding((width - text.size() + unit.size() - 1) / unit.size(), unit);
}

QString StringWrap(const QString &text, int width, const QString &separator)
{
    // Width 1 has to leave here, because the loop would divide by width - 1 = 0.
    if (width <= 1)
        return width == 1 ? text : QString();
    QString result;
    for (qsizetype index = 0; index < text.size(); ++index) {
        result += text[index];
        // With width 5 the separator follows index 4, then 8, then 12, even when that is the last
        // character.
        if (index > 0 && index % (width - 1) == 0)
            result += separator;
    }
    return result;
}

QString CenterText(const QString &text, int width, const QString &lineEnd)
{
    if (width < 1)
        return {};
    QString result;
    for (const QString &line : filledLines(text, width))
        result += padding((width - line.size()) / 2) + line + lineEnd;
    return result;
}

QString PadFormatString(const QString &left, const QString &right, int width)
{
    return left + padding(width - left.size() - right.size()) + right;
}

QString CenterFormatString(const QString &text, int width, const QString &fill)
{
    const QString side = padding((width - text.size()) / 2, fill);
    const QString result = side + text + side;
    // Halving drops the odd cell: 5 characters in width 10 get 2 on each side, and this adds the
    // tenth.
    return result.size() < width ? fill + result : result;
}

QString PadColumnsRightAlign(const QStringList &columns, const QList<int> &widths)
{
    if (columns.size() != widths.size())
        throw std::invalid_argument("The number of columns and widths must match.");
    QStringList cells;
    for (qsizetype index = 0; index < columns.size(); ++index)
        cells.append(PadFormatString({}, columns[index], widths[index]));
    return cells.join(' ');
}

QString CenterESCPOSString(const QString &text)
{
    // ESC a 1; the printer goes on centring until another alignment command arrives.
    return "\033a\001" + text;
}

} // namespace qor::AppFunctions
