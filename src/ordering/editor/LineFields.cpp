#include "ordering/editor/LineFields.h"

#include "model/formats/Localization.h"
#include "ordering/order/Totals.h"

#include <cmath>

namespace qor::ordering {
namespace {

using Localization::DatabaseDecimal;
using Localization::LocalDecimal;

constexpr int QuantityDecimals = 1;
constexpr int FineQuantityDecimals = 4;
constexpr int PriceDecimals = 2;
constexpr int DiscountDecimals = 1;
constexpr double SmallestQuantity = 0.1;

QString discountText(const Article &line, Editor editor)
{
    const bool hidden = editor == Editor::Popup && line.allow_rabat == 0;
    if (hidden || line.discount == 0 || std::isnan(line.discount))
        return {};
    return LocalDecimal(line.discount, DiscountDecimals);
}

} // namespace

NumberField::NumberField(QString shown, int readDecimals)
    : text(shown)
    , m_shown(std::move(shown))
    , m_readDecimals(readDecimals)
{
}

std::optional<double> NumberField::change() const
{
    if (text == m_shown)
        return {};
    return DatabaseDecimal(text, m_readDecimals);
}

LineFields::LineFields(const Article &line, Editor editor)
    : qty(LocalDecimal(line.qty, QuantityDecimals),
          editor == Editor::Popup ? QuantityDecimals : FineQuantityDecimals)
    , price(LocalDecimal(line.priced, PriceDecimals), PriceDecimals)
    , discount(discountText(line, editor), DiscountDecimals)
    , m_editor(editor)
{
}

void LineFields::stepQuantity(double step)
{
    // The screen has buttons for tenths, so its whole step does not go into fractions of one piece.
    const double lowest = m_editor == Editor::Screen ? std::abs(step) : SmallestQuantity;
    const double result = roundedQuantity(DatabaseDecimal(qty.text, QuantityDecimals) + step);
    if (step > 0 || result >= lowest)
        qty.text = LocalDecimal(result, QuantityDecimals);
}

LineChanges LineFields::changes() const
{
    LineChanges changes;
    changes.qty = qty.change();
    changes.unitPrice = price.change();
    // In the popup it takes a typed 0 to remove a discount; on the screen an empty field does.
    if (m_editor == Editor::Screen || !discount.text.isEmpty())
        changes.discount = discount.change();
    return changes;
}

} // namespace qor::ordering
