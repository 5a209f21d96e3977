#include "ordering/order/Totals.h"

#include "model/formats/Localization.h"
#include "model/functions/Collections.h"
#include "model/order/PriceIng.h"
#include "shell/QORRodod.h"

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

double addedTo(double sum, const Article &line)
{
    return sum + lineValue(line) + addonsValue(line.paid_addons);
}

double totalOf(const Lines &lines)
{
    double sum = 0;
    for (const Line &line : lines)
        sum = addedTo(sum, *line);
    return PriceIng::FixDcm(sum);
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
