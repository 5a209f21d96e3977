#include "ordering/order/TypedAmounts.h"

#include "model/formats/TypedNumber.h"
#include "model/order/BONProcessor.h"
#include "ordering/order/Totals.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

#include <cmath>

namespace qor::ordering {
namespace {

// Far above any venue's price of one piece. Up to it, a number holds every cent of a price exactly, so the
// price that the field shows again is the one typed.
constexpr double MostPerPiece = 1'000'000'000'000;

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

std::optional<QString> fineQuantityRefusal(double qty)
{
    if (const std::optional<QString> refused = quantityRefusal(qty))
        return refused;
    if (roundedQuantity(qty) == qty)
        return std::nullopt;
    return Lang::alerts("quantity_too_fine.text");
}

std::optional<QString> priceRefusal(double price)
{
    if (std::abs(price) <= MostPerPiece)
        return std::nullopt;
    return refusal("price_uncountable", MostPerPiece);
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
