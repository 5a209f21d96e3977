#include "model/order/ShownAmounts.h"

#include "model/formats/Decimal.h"
#include "model/formats/Localization.h"
#include "model/order/BONProcessor.h"
#include "model/order/PriceIng.h"
#include "platform/value/Value.h"

#include <cmath>

namespace qor::shown {

QString amount(double number, const QString &text)
{
    return std::isfinite(number) ? text : UnreadableMark;
}

QString quantity(double qty, const QString &text)
{
    return isCountableQuantity(qty) ? text : UnreadableMark;
}

QString price(double price, bool withSymbol)
{
    if (!PriceIng::fitsInCents(price))
        return UnreadableMark;
    // Rounded here as every total is, so that a row and the total of that row alone never differ by a cent.
    return Localization::PrinterPrice(PriceIng::FixDcm(price), 2, withSymbol, /*rounded=*/false);
}

QString recordPrice(const Value &price, bool withSymbol)
{
    if (price.isNumber())
        return shown::price(price.toNumber(), withSymbol);
    // A text is read as the price texts read it; one of hundreds of digits is no more a price than the
    // number.
    const auto written = price.isText() ? Decimal::read(price.toString(), {u'.', ","}) : std::nullopt;
    if (written && !PriceIng::fitsInCents(written->toNumber()))
        return UnreadableMark;
    return Localization::PrinterPrice(price, 2, withSymbol);
}

QString asWritten(const Value &amount)
{
    const bool written = amount.isNumber() || amount.isText();
    return written ? shown::amount(amount.toNumber(), amount.toString()) : amount.toString();
}

} // namespace qor::shown
