#include "platform/value/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace qor::numbers {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

/// A positive number as 0.digits times ten to the power of point.
struct Decimal {
    QString digits;
    int point;
};

Decimal shortestDecimal(double value)
{
    std::array<char, 32> buffer{};
    const char *end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific).ptr;
    const QString text = QString::fromLatin1(buffer.data(), end - buffer.data());
    const qsizetype e = text.indexOf(u'e');
    return {text.left(e).remove(u'.'), text.mid(e + 1).toInt() + 1};
}

QString exponentForm(const Decimal &decimal)
{
    QString text = decimal.digits;
    if (text.size() > 1)
        text.insert(1, u'.');
    return text + (decimal.point > 0 ? "e+" : "e-") + QString::number(std::abs(decimal.point - 1));
}

QString fixedForm(double value, int decimals)
{
    std::array<char, 128> buffer{};
    const char *end =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, decimals).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

bool isSpace(QChar c)
{
    return c == QChar::ByteOrderMark || (c.isSpace() && c != u'\x85');
}

QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text;
}

double fromRadix(QStringView digits, int radix)
{
    quint64 leading = 0;
    double scale = 1;
    for (const QChar c : digits) {
        const qsizetype digit =
            c.unicode() < 128 ? QStringView(u"0123456789abcdef").indexOf(c.toLower()) : -1;
        if (digit < 0 || digit >= radix)
            return NaN;
        if (leading >> 60 == 0) {
            leading = leading * radix + digit;
        } else {
            // Digits beyond a double's precision matter only to a tie, which the lowest bit breaks.
            leading |= digit > 0;
            scale *= radix;
        }
    }
    return static_cast<double>(leading) * scale;
}

int radixOf(QStringView text)
{
    if (text.size() < 3 || text[0] != u'0')
        return 10;
    const QChar mark = text[1].toLower();
    return mark == u'x' ? 16 : mark == u'o' ? 8 : mark == u'b' ? 2 : 10;
}

double fromUnsignedDecimal(QStringView text)
{
    if (text == u"Infinity")
        return infinity;
    if (text.isEmpty() || !(text[0].isDigit() || text[0] == u'.'))
        return NaN;

    const QByteArray bytes = text.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.begin(), bytes.end(), value);
    if (end != bytes.end())
        return NaN;
    // Qt gives the infinity or the zero that from_chars only reports as out of range.
    return error == std::errc::result_out_of_range ? text.toDouble() : value;
}

} // namespace

QString toText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (value < 0)
        return u'-' + toText(-value);
    if (std::isinf(value))
        return "Infinity";
    if (value < 1e15 && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));

    Decimal decimal = shortestDecimal(value);
    if (decimal.point > 21 || decimal.point <= -6)
        return exponentForm(decimal);
    if (decimal.point <= 0)
        return "0." + QString(-decimal.point, u'0') + decimal.digits;
    if (decimal.point >= decimal.digits.size())
        return decimal.digits.leftJustified(decimal.point, u'0');
    return decimal.digits.insert(decimal.point, u'.');
}

double fromText(QStringView text)
{
    text = trimmed(text);
    if (text.isEmpty())
        return 0;
    if (const int radix = radixOf(text); radix != 10)
        return fromRadix(text.sliced(2), radix);
    if (text[0] == u'-')
        return -fromUnsignedDecimal(text.sliced(1));
    return fromUnsignedDecimal(text[0] == u'+' ? text.sliced(1) : text);
}

QString toFixed(double value, int decimals)
{
    if (!(std::abs(value) < 1e21))
        return toText(value);
    if (value < 0)
        return u'-' + toFixed(-value, decimals);

    decimals = std::clamp(decimals, 0, 100);
    value = std::abs(value);
    // to_chars rounds an exact half, which is an odd multiple of 2^-(decimals + 1), to the even digit.
    if (std::fmod(std::ldexp(value, decimals + 1), 2) != 1)
        return fixedForm(value, decimals);
    if (decimals == 0)
        return fixedForm(std::ceil(value), 0);
    // Such a half ends in 25 or 75, so rounding it up never carries.
    const QString exact = fixedForm(value, decimals + 1);
    return exact.chopped(2) + (exact.endsWith(u"25") ? u'3' : u'8');
}

double roundFixed(double value, int decimals)
{
    return fromText(toFixed(value, decimals));
}

double roundHalfUp(double value)
{
    // Adding a half first would round 0.49999999999999994 up.
    const double below = std::floor(value);
    return std::copysign(value - below >= 0.5 ? below + 1 : below, value);
}

int toInt(double value)
{
    return static_cast<int>(toUint(value));
}

unsigned toUint(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<unsigned>(static_cast<qint64>(std::fmod(value, 4294967296.0)));
}

Id toId(double value)
{
    // 2^63 is a double and the first value that does not fit.
    constexpr double beyond = 9223372036854775808.0;
    if (!(value > -beyond && value < beyond))
        return 0;
    return static_cast<Id>(value);
}

std::optional<Id> exactId(double value)
{
    if (!(std::abs(value) <= static_cast<double>(LargestId)) || value != std::trunc(value))
        return std::nullopt;
    return static_cast<Id>(value);
}

std::optional<Id> exactId(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    // Seventeen digits hold more than LargestId, so the sum below cannot overflow.
    if (digits.isEmpty() || digits.size() > 17 || (digits[0] == u'0' && (digits.size() > 1 || negative)))
        return std::nullopt;
    Id id = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        id = id * 10 + (c.unicode() - u'0');
    }
    if (id > LargestId)
        return std::nullopt;
    return negative ? -id : id;
}

} // namespace qor::numbers
