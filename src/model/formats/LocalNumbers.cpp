/*
 * Converts between values and the country's way of writing numbers and prices. Both directions go
 * through take, which turns a value into a Decimal of exactly the wanted precision, or into
 * nothing. The Local and Printer functions pass that on to write, which adds separators, currency
 * and sign; the Database functions turn it back into a double. The functions differ mainly in
 * which separators they expect in a text.
 */
#include "model/formats/Country.h"
#include "model/formats/Decimal.h"
#include "model/formats/Localization.h"
#include "model/order/PriceIng.h"

namespace qor::Localization {

namespace {

/// What stands around the digits.
struct Style {
    QString before;
    QString after;
    // Screen prices alone use this; LocalDecimal and PrinterPrice write a minus sign in every
    // country.
    bool parentheses = false; ///< For a negative number, in place of the minus sign.
};

struct Conventions {
    CountryCodes codes;
    Separators separators;
    Style screenPrice;
    // Follows the digits directly, so it brings its own leading blank.
    QString printedCurrency;
};

const Separators DecimalComma{u',', "."};
const Separators DecimalPoint{u'.', ","};

const Conventions &conventions()
{
    static const Conventions table[] = {
        {"SI ME HR", DecimalComma, {.after = " €"}, " EUR"},
        {"RS", DecimalComma, {}, " RSD"},
        {"BA SR", DecimalComma, {}, " BAM"},
        {"HU", DecimalComma, {.after = " HUF"}, " HUF"},
        {"DU", DecimalPoint, {.after = " AED", .parentheses = true}, " AED"},
        {"EN", DecimalPoint, {.after = " GBP", .parentheses = true}, " GBP"},
        {"NG", DecimalPoint, {.after = " NGN", .parentheses = true}, " NGN"},
        {"SA", DecimalPoint, {.after = " SAR", .parentheses = true}, " SAR"},
        {"", DecimalPoint, {.before = "$ ", .parentheses = true}, ""},
    };
    // Looked up on each call, so the current country counts, not the one at the first call.
    return rowOfCountry(table);
}

std::optional<Decimal> take(const Value &value, const Separators &input, int precision, bool rounded)
{
    if (value.isNothing())
        return {};
    // The input separators matter for texts only; a number is taken by its value.
    const auto number =
        value.isText() ? Decimal::read(value.toString(), input) : Decimal::of(value.toNumber());
    if (!number)
        return {};
    // Cutting comes last in either case, as it also pads: unrounded, 2.999 at two places gives
    // 2.99, and 5 gives 5.00.
    return (rounded ? number->rounded(precision) : *number).cut(precision);
}

QString write(const std::optional<Decimal> &number, const Separators &separators, const Style &style = {})
{
    if (!number)
        return {};
    const QString text = style.before + number->digits(separators) + style.after;
    // The sign is judged on the cut digits, so -0.001 at two places is written without one.
    if (!number->isNegative())
        return text;
    // The sign or the parentheses enclose the currency too: -5 is "(5.00 GBP)" in the EN row and
    // "-5,00 €" in the SI row.
    return style.parentheses ? '(' + text + ')' : '-' + text;
}

} // namespace

QString LocalDecimal(const Value &value, int precision, bool grouping)
{
    // Has to be tested here, since take below sees only the number that FixDcm returns.
    if (value.isNothing())
        return {};
    const Separators &local = conventions().separators;
    // The rounding is done by then, so take only cuts or pads. Without grouping, the Separators
    // are built from the decimal mark alone and their thousands stay empty.
    return write(take(PriceIng::FixDcm(value.toNumber(), precision), {}, precision, false),
                 grouping ? local : Separators{local.decimal});
}

QString LocalPrice(const Value &value, int precision, bool rounded)
{
    const Conventions &country = conventions();
    // A price given as text has a decimal point everywhere, but may be grouped only in the comma countries.
    const Separators input = country.separators.decimal == DecimalComma.decimal ? DecimalPoint : Separators();
    // In the SI row the text "1,234.56" comes out as "1.234,56 €".
    return write(take(value, input, precision, rounded), country.separators, country.screenPrice);
}

QString PrinterPrice(const Value &value, int precision, bool withSymbol, bool rounded)
{
    const Conventions &country = conventions();
    // A text is read with a decimal point here, whatever the country, and only the output follows
    // its conventions.
    return write(take(value, DecimalPoint, precision, rounded), country.separators,
                 {.after = withSymbol ? country.printedCurrency : QString()});
}

double DatabaseDecimal(const Value &value, int precision)
{
    return DatabasePrice(value, precision, false);
}

double DatabasePrice(const Value &value, int precision, bool rounded)
{
    // Texts are read in the country's own notation, so in the SI row "1.234,56 EUR" gives 1234.56.
    // The currency behind the digits ends the reading.
    const auto number = take(value, conventions().separators, precision, rounded);
    // An unreadable value and a true zero look the same to the caller.
    return number ? number->toNumber() : 0;
}

} // namespace qor::Localization
