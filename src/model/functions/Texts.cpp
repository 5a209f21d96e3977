/*
 * Turns texts, values and byte counts into new texts and keeps no state from one call to the next.
 * Lpad and Shorten work on the value's toString(), and the short RandomString hands its fixed
 * alphabet to the other. Lengths and widths count UTF-16 units, not visible characters.
 */
#include "model/functions/Texts.h"

#include "platform/crypto/Random.h"
#include "platform/value/Numbers.h"

#include <cmath>

namespace qor::AppFunctions {

QString StrBuild(const QString &text, int count)
{
    return (text.isEmpty() ? QStringLiteral("-") : text).repeated(count);
}

QString RandomString(int length, QStringView alphabet)
{
    QString text;
    // An empty alphabet ends the loop at once, or it would never fill the text. The index stays in
    // range only while pseudoRandom() stays below 1.
    while (text.size() < length && !alphabet.isEmpty())
        text += alphabet[static_cast<qsizetype>(pseudoRandom() * alphabet.size())];
    return text;
}

QString RandomString(int length)
{
    return RandomString(length, u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                u"!\"#$%&/()=?*-_.:,;šđčćžŠĐČĆŽ[]{}");
}

QString Trim(const QString &text, QStringView characters)
{
    QStringView rest = text;
    while (!rest.isEmpty() && characters.contains(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && characters.contains(rest.back()))
        rest.chop(1);
    return rest.toString();
}

QString Lpad(const Value &value, int width, const QString &fill)
{
    QString text = value.toString();
    // A fill of several characters goes in whole and may overshoot: "7" at width 4 with "ab"
    // becomes "abab7". An empty fill counts as a blank, since prepending nothing would loop
    // forever.
    while (text.size() < width)
        text.prepend(fill.isEmpty() ? QStringLiteral(" ") : fill);
    return text;
}

QString Shorten(const Value &value, int max, const QString &suffix, QChar stop)
{
    const QString text = value.toString();
    if (text.size() <= max)
        return text;
    // With max 5, "abcdefgh" becomes "abcd."; with '.' as the stop character, "abc. def" becomes
    // "abc. " and gets no suffix. A max of 0 or less leaves just the suffix of a text that is too
    // long.
    const QString fitting = text.left(std::max(max, 0));
    return !stop.isNull() && fitting.right(2).contains(stop) ? fitting
                                                             : fitting.left(std::max(max - 1, 0)) + suffix;
}

QString WordWrap(const QString &text, int width, const QString &separator)
{
    if (text.isEmpty() || text.size() <= width)
        return text;
    QString wrapped;
    QString line;
    for (const QString &word : text.split(' ')) {
        // The word that does not fit goes straight into wrapped and line restarts empty: "one two
        // three" at width 10 with "|" gives "one two |three ".
        if (line.size() + word.size() + 1 <= width)
            line += word + ' ';
        else
            wrapped += std::exchange(line, {}) + separator + word + ' ';
    }
    return wrapped + line;
}

QString BytesTo(double bytes, const QString &unit)
{
    static const QStringList powersOf1024{"k", "m", "g", "t"};
    const QString name = unit.toLower();
    // An unknown unit yields -1 + 1 = 0 and leaves the bytes undivided; "m" yields 2, a division
    // by 1024 twice.
    const qsizetype power = powersOf1024.indexOf(name) + 1;
    if (power == 0)
        return numbers::toText(name == u"b" ? bytes * 8 : bytes);
    const double amount = bytes / std::pow(1024.0, power);
    return power == 1 ? numbers::toText(numbers::roundHalfUp(amount)) : numbers::toFixed(amount, 2);
}

} // namespace qor::AppFunctions
