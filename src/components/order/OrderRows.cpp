#include "components/order/OrderRows.h"

#include "model/order/LineHtml.h"
#include "ordering/order/Amounts.h"
#include "ordering/order/Totals.h"

namespace qor {
namespace {

QString priceOf(const Line &line)
{
    return ordering::shownPrice(ordering::lineValue(line->qty, line->price_bruto, line->discount), false);
}

/// As the register wrote it, where it can be read.
QString priceOfAddon(const Value &addon)
{
    const Value &price = addon["price_bruto"];
    return price.isAbsent() ? QString() : ordering::shownAmount(price.toNumber(), price.toString());
}

/// Each paid add-on is drawn as a row of its own, which keeps its price beside its name however that wraps.
QVariantList paidAddonsOf(const Line &line)
{
    QVariantList addons;
    for (const Value &addon : line->paid_addons) {
        addons.append(QVariantMap{{"html", LineHtml::paidAddon(addon["article_name"].toString()).trimmed()},
                                  {"price", priceOfAddon(addon)}});
    }
    return addons;
}

} // namespace

OrderRows::OrderRows()
    : RowModel{
        {"quantity",
         [](const Line &line) { return ordering::shownAmount(line->qty, numbers::toText(line->qty)); }},
        {"nameHtml", [](const Line &line) { return LineHtml::heading(line->htmlText); }},
        {"notesHtml", [](const Line &line) { return LineHtml::unpricedPieces(line->htmlText); }},
        {"price", priceOf},
        {"paidAddons", paidAddonsOf},
    }
{
}

} // namespace qor
