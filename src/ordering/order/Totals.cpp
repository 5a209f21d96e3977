/*
 * Works out what lines cost, in whole cents. One line's value comes from lineValue; OrderSum adds
 * up such values and keeps the paid add-ons in a sum of their own until total joins the two.
 * totalOf runs a list of lines through one OrderSum, and CalculateTotal does so for the current
 * order and stores the result as text in its header.
 */
#include "ordering/order/Totals.h"

#include "model/formats/Localization.h"
#include "model/functions/Collections.h"
#include "model/order/PriceIng.h"
#include "shell/QORRodod.h"

#include <cmath>

namespace qor::ordering {

double lineValue(double qty, double unitPrice, double discount)
{
    return PriceIng::POSRabatTotal(discount, PriceIng::POSPrice(qty, unitPrice));
}

double lineValue(const Article &line)
{
    return lineValue(line.qty, line.priced, line.discount);
}

double addonsValue(const Values &paidAddons)
{
    return AppFunctions::SUMValuesInArrayOfObjects(paidAddons, "price_bruto");
}

void OrderSum::add(const Article &line)
{
    m_addons += addonsValue(line.paid_addons);
    const std::optional<std::int64_t> cents = PriceIng::centsOf(lineValue(line));
    // Once false, this stays false: one line without a value in cents makes the whole total NaN,
    // whatever is added later.
    m_countable = m_countable && cents;
    if (!m_countable)
        return;
    // Each is below 2^53 cents, so one more never passes what 64 bits hold before the sum stops here.
    m_cents += *cents;
    m_countable = std::abs(double(m_cents)) < 0x1p53;
}

double OrderSum::total() const
{
    const std::optional<std::int64_t> addons = PriceIng::centsOf(m_addons);
    if (!m_countable || !addons)
        return numbers::NaN;
    // Values of 1050 cents with add-ons of 1.20 give 1050 + 120 = 1170 cents, so 11.70.
    return PriceIng::ofCents(m_cents + *addons);
}

double totalOf(const Lines &lines)
{
    OrderSum sum;
    for (const Line &line : lines)
        sum.add(*line);
    return sum.total();
}

double quantityOf(const Lines &lines)
{
    double sum = 0;
    for (const Line &line : lines)
        sum += line->qty;
    return sum;
}

double roundedQuantity(double qty)
{
    return numbers::roundFixed(qty, 3);
}

double CalculateTotal(QORRodod &app)
{
    const double total = totalOf(app.OrderArticles);
    app.OrderDetails.price = numbers::toText(total);
    return total;
}

void storeLineValue(Article &line)
{
    line.price = Localization::DatabasePrice(lineValue(line));
}

} // namespace qor::ordering
