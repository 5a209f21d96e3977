/*
 * Keeps a number as a sign, whole digits and fraction digits, and does its cutting and grouping on
 * those texts. A Decimal comes from a double through of or from a text through read, and both hand
 * plain digits with a point to the constructor. The results are then shaped by rounded and cut,
 * and leave through digits or toNumber. Only rounded goes back through a double on the way.
 */
#include "model/formats/Decimal.h"

#include "model/order/PriceIng.h"
#include "platform/value/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qor {

namespace {

constexpr int GroupSize = 3;
constexpr int LongestFixedForm = 400; ///< The smallest number has 324 decimals.

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// The digits and the decimal separator, as a point, with which the text begins.
QString leadingDigits(QStringView text, const Separators &separators)
{
    // With a decimal comma and a point for thousands, "1.234,56 EUR" gives "1234.56": the point is
    // skipped and the blank ends the number.
    QString digits;
    for (const QChar character : text) {
        if (isDigit(character))
            digits += character;
        else if (character == separators.decimal)
            digits += u'.';
        else if (!separators.thousands.contains(character))
            break;
    }
    return digits;
}

} // namespace

Decimal::Decimal(bool minus, QStringView digits)
    : m_minus(minus)
{
    const qsizetype point = digits.indexOf(u'.');
    QStringView whole = point < 0 ? digits : digits.first(point);
    // Leading zeros go, so "007.50" is kept as "7" and "50", and ".5" as "0" and "5". The whole
    // part is never empty, on which isNegative relies.
    while (whole.startsWith(u'0'))
        whole = whole.sliced(1);
    m_whole = whole.isEmpty() ? QStringLiteral("0") : whole.toString();
    if (point >= 0)
        m_fraction = digits.sliced(point + 1).toString();
}

std::optional<Decimal> Decimal::of(double number)
{
    if (!std::isfinite(number))
        return {};
    // Never with an exponent: the 5.5e-17 that a sum leaves over is zero, not five and a half.
    char text[LongestFixedForm];
    // Without a precision, to_chars writes the fewest digits that read back as the same double. It
    // adds no closing zero byte, hence the explicit length.
    const char *end = std::to_chars(text, std::end(text), std::abs(number), std::chars_format::fixed).ptr;
    return Decimal(number < 0, QString::fromLatin1(text, end - text));
}

std::optional<Decimal> Decimal::read(const QString &text, const Separators &separators)
{
    const auto *start =
        std::ranges::find_if(text, [&](QChar c) { return isDigit(c) || c == separators.decimal; });
    const QString digits = leadingDigits(QStringView(start, text.end()), separators);
    // The separator is counted in the whole text, not just in the number, so a second one anywhere
    // makes it unreadable. A text without digits ends here too, since start is then its end or a
    // lone separator.
    if (text.count(separators.decimal) > 1 || std::ranges::none_of(digits, isDigit))
        return {};
    // Only a minus sign directly before the first digit or separator counts.
    return Decimal(start != text.begin() && start[-1] == u'-', digits);
}

Decimal Decimal::rounded(int precision) const
{
    // Too few digits to need rounding; this also spares them the way through a double.
    if (m_fraction.size() < precision)
        return *this;
    // The result may have fewer digits than the precision, as trailing zeros are not kept; cut
    // pads them. If FixDcm gives no finite number, the digits stay unrounded.
    return of(PriceIng::FixDcm(toNumber(), precision)).value_or(*this);
}

Decimal Decimal::cut(int precision) const
{
    Decimal result = *this;
    // The last argument makes leftJustified truncate as well as pad: to three places "1.5" becomes
    // "1.500", to two "1.239" becomes "1.23".
    result.m_fraction = m_fraction.leftJustified(std::max(precision, 0), u'0', true);
    return result;
}

bool Decimal::isNegative() const
{
    // Asked of the digits as they now stand, so -0.001 cut to two places is no longer negative.
    return m_minus && (m_whole != u"0" || m_fraction.count(u'0') != m_fraction.size());
}

QString Decimal::digits(const Separators &separators) const
{
    QString text = m_whole;
    // Runs from the right, so an insertion does not shift the places still to come: "1234567"
    // becomes "1234.567", then "1.234.567".
    for (qsizetype place = text.size() - GroupSize; place > 0; place -= GroupSize)
        text.insert(place, separators.thousands);
    return m_fraction.isEmpty() ? text : text + separators.decimal + m_fraction;
}

double Decimal::toNumber() const
{
    const double magnitude = numbers::fromText(digits({}));
    return isNegative() ? -magnitude : magnitude;
}

} // namespace qor
