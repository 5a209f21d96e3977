#include "components/order/OrderRows.h"

#include "components/text/Markup.h"
#include "model/functions/Shown.h"
#include "model/order/LineHtml.h"
#include "model/order/ShownAmounts.h"
#include "ordering/order/Totals.h"

namespace qor {
namespace {

QString quantityOf(const Line &line)
{
    return shown::quantity(line->qty, numbers::toText(line->qty));
}

QString priceOf(const Line &line)
{
    return shown::price(ordering::lineValue(line->qty, line->price_bruto, line->discount), false);
}

/// The row as a screen reader says it: quantity, name and price.
QString spokenOf(const Line &line)
{
    return quantityOf(line) + u' ' + Markup::plain(LineHtml::heading(line->htmlText)) + u' ' + priceOf(line);
}

/// Each paid add-on is drawn as a row of its own, which keeps its price beside its name however that wraps.
QVariantList paidAddonsOf(const Line &line)
{
    QVariantList addons;
    for (const Value &addon : line->paid_addons) {
        addons.append(QVariantMap{
            {"html", shown::markup(LineHtml::paidAddon(addon["article_name"].toString()).trimmed())},
            {"price", shown::asWritten(addon["price_bruto"])}});
    }
    return addons;
}

} // namespace

OrderRows::OrderRows()
    : RowModel{
        {"quantity", quantityOf},
        {"nameHtml", [](const Line &line) { return LineHtml::heading(line->htmlText); }},
        {"notesHtml", [](const Line &line) { return LineHtml::unpricedPieces(line->htmlText); }},
        {"price", priceOf},
        {"paidAddons", paidAddonsOf},
        {"spoken", spokenOf},
    }
{
}

} // namespace qor
