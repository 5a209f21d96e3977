#include "ordering/order/TypedAmounts.h"

#include "model/formats/TypedNumber.h"
#include "model/order/BONProcessor.h"
#include "model/order/PriceIng.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor::ordering {
namespace {

/// The text of the alert, with the largest amount written as the waiter would type it.
QString refusal(const QString &id, double largest)
{
    return Lang::alerts(id + ".text").replace("##MAX##", TypedNumber::shown(largest, 0));
}

} // namespace

std::optional<QString> quantityRefusal(double qty)
{
    if (isCountableQuantity(qty))
        return std::nullopt;
    return refusal("quantity_uncountable", largestCountableQuantity());
}

std::optional<QString> priceRefusal(double price)
{
    if (PriceIng::fitsInCents(price))
        return std::nullopt;
    return refusal("price_uncountable", PriceIng::largestInCents());
}

bool checkStepsTo(const QORRodod &app, double qty)
{
    const std::optional<QString> refused = quantityRefusal(qty);
    if (refused) {
        app.Vibrate(AppVars::SIGNAL_ALERT);
        MessageBox::show(MessageBox::MB_OK, Lang::alerts("quantity_uncountable.title"), *refused, {},
                         MessageBox::MB_CRIT);
    }
    return !refused;
}

} // namespace qor::ordering
