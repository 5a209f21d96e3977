#include "model/formats/TypedNumber.h"

#include "model/formats/Localization.h"
#include "platform/value/Numbers.h"

#include <QRegularExpression>

namespace qor::TypedNumber {
namespace {

/// Adds one to the last digit, carrying as far as it must.
QString incremented(QString digits)
{
    for (qsizetype place = digits.size() - 1; place >= 0; --place) {
        if (digits[place] != u'9') {
            digits[place] = QChar(digits[place].unicode() + 1);
            return digits;
        }
        digits[place] = u'0';
    }
    return u'1' + digits;
}

/// Rounds on the digits as typed, so that 1,005 is 1,01 and not the 1,00 of its nearest binary number.
QString rounded(const QString &whole, const QString &fraction, int decimals)
{
    if (fraction.size() <= decimals)
        return whole + u'.' + fraction;
    QString kept = whole + fraction.left(decimals);
    if (fraction[decimals] >= u'5')
        kept = incremented(kept);
    return kept.left(kept.size() - decimals) + u'.' + kept.right(decimals);
}

} // namespace

std::optional<double> read(const QString &text, int decimals)
{
    static const QRegularExpression number(R"(^\s*([-+−]?)\s*([0-9]*)(?:[.,]([0-9]*))?\s*%?\s*$)");
    const QRegularExpressionMatch parts = number.match(text);
    const QString whole = parts.captured(2);
    const QString fraction = parts.captured(3);
    if (!parts.hasMatch() || (whole.isEmpty() && fraction.isEmpty()))
        return {};
    const double magnitude = numbers::fromText(rounded(whole.isEmpty() ? "0" : whole, fraction, decimals));
    return parts.captured(1).isEmpty() || parts.captured(1) == u"+" ? magnitude : -magnitude;
}

QString shown(double number, int most, int fewest)
{
    QString text = Localization::LocalDecimal(number, most, false);
    // The zeros beyond the fewest decimals go, and the mark with the last of them.
    for (int decimals = most; decimals > fewest && text.endsWith(u'0'); --decimals)
        text.chop(decimals == 1 ? 2 : 1);
    return text;
}

} // namespace qor::TypedNumber
