#include "components/rows/OrderLineModel.h"

#include "model/formats/Localization.h"
#include "model/order/ShownAmounts.h"
#include "ordering/order/LineEdit.h"
#include "ordering/order/Totals.h"

namespace qor {
namespace {

/// With as many decimals as it has, up to the three of a quantity.
QString shortDecimal(double number)
{
    int decimals = 0;
    while (decimals < 3 && numbers::roundFixed(number, decimals) != ordering::roundedQuantity(number))
        ++decimals;
    return Localization::LocalDecimal(number, decimals);
}

QString label(const Line &line)
{
    return shown::quantity(line->qty, shortDecimal(line->qty)) + "× " + line->article_name.str();
}

QString message(const Line &line)
{
    QString text;
    if (line->discount > 0 && line->allow_rabat != 0)
        text += "-" + shortDecimal(line->discount) + "% ";
    if (!line->walk_name.isEmpty())
        text += "Hod: " + line->walk_name.str() + " ";
    if (const QStringList comments = ordering::commentLines(line->comment); !comments.isEmpty())
        text += "(" + comments.join(", ") + ")";
    return text;
}

QString storedMark(const Line &line)
{
    const double stored = line->quantity_opened;
    return line->invoice_article_id > 0 ? " " + shown::quantity(stored, numbers::toText(stored)) + " █»"
                                        : QString();
}

/// The line's price field lags behind an order discount, and holds the unit price in a fresh line.
double valueAlone(const Line &line)
{
    return ordering::totalOf({line});
}

} // namespace

OrderLineModel::OrderLineModel(const Value &value)
    : RowModel({{"label", label},
                {"message", message},
                {"storedMark", storedMark},
                {"price", [value = value ? value : valueAlone](
                              const Line &line) { return shown::price(value(line)); }},
                {"tinted", [](const Line &line) { return line->color != 0; }}})
{
}

} // namespace qor
