#include "ordering/editor/LineFields.h"

#include "model/formats/Localization.h"
#include "model/formats/TypedNumber.h"
#include "model/order/ShownAmounts.h"
#include "ordering/order/Rights.h"
#include "ordering/order/Totals.h"
#include "ordering/order/TypedAmounts.h"

#include <cmath>

namespace qor::ordering {
namespace {

constexpr int QuantityDecimals = 1;
constexpr int FineQuantityDecimals = 4;
constexpr int PriceDecimals = 2;
constexpr int DiscountDecimals = 1;
constexpr double SmallestQuantity = 0.1;

NumberField discountField(const Article &line, Editor editor)
{
    const bool hidden = editor == Editor::Popup && line.allow_rabat == 0;
    if (hidden || line.discount == 0 || std::isnan(line.discount))
        return {DiscountDecimals, DiscountDecimals};
    return {line.discount, DiscountDecimals, DiscountDecimals};
}

/// A quantity or price of 0 or less is not applied, so the line keeps its own.
std::optional<double> applied(std::optional<double> typed)
{
    return typed > 0 ? typed : std::nullopt;
}

/// The line's own number as its field shows it: the mark where the number cannot be read, or where what the
/// field shows is one that it would not take, such as the register's quantity of 1e300, which has hundreds of
/// digits.
QString shownInField(double value, int decimals, int fewestShown, Refusal refusal)
{
    const QString text = TypedNumber::shown(value, fewestShown);
    const std::optional<double> asRead = TypedNumber::read(text, decimals);
    const bool takes = std::isfinite(value) && !(refusal && asRead && refusal(*asRead));
    return takes ? text : shown::UnreadableMark;
}

} // namespace

NumberField::NumberField(double value, int decimals, int fewestShown, Refusal refusal)
    : text(shownInField(value, decimals, fewestShown, refusal))
    , m_shown(text)
    , m_decimals(decimals)
    , m_fewestShown(fewestShown)
    , m_refuses(refusal)
{
}

NumberField::NumberField(int decimals, int fewestShown)
    : m_decimals(decimals)
    , m_fewestShown(fewestShown)
{
}

double NumberField::value() const
{
    return TypedNumber::read(text, m_decimals).value_or(0);
}

std::optional<double> NumberField::change() const
{
    if (text == m_shown)
        return {};
    return value();
}

void NumberField::show(std::optional<double> value)
{
    text = value ? TypedNumber::shown(*value, m_decimals, m_fewestShown) : m_shown;
}

bool NumberField::type(const QString &typed)
{
    if (!takes(TypedNumber::read(typed, m_decimals)))
        return false;
    text = typed;
    return true;
}

bool NumberField::put(double value, int decimals)
{
    if (!takes(value))
        return false;
    text = TypedNumber::shown(value, decimals);
    return true;
}

bool NumberField::takes(std::optional<double> typed)
{
    // A text that is no number is taken, and read as 0, which Apply passes over.
    const std::optional<QString> refused = typed && m_refuses ? m_refuses(*typed) : std::nullopt;
    m_refusal = refused.value_or(QString());
    return !refused;
}

LineFields::LineFields(const Article &line, Editor editor)
    : qty(line.qty, editor == Editor::Popup ? QuantityDecimals : FineQuantityDecimals, QuantityDecimals,
          editor == Editor::Popup ? quantityRefusal : fineQuantityRefusal)
    , price(line.priced, PriceDecimals, PriceDecimals, priceRefusal)
    , discount(discountField(line, editor))
    , m_editor(editor)
{
}

void LineFields::stepQuantity(double step)
{
    // The screen has buttons for tenths, so its whole step does not go into fractions of one piece.
    const double lowest = m_editor == Editor::Screen ? std::abs(step) : SmallestQuantity;
    const double result =
        roundedQuantity(Localization::DatabaseDecimal(qty.value(), QuantityDecimals) + step);
    if (step > 0 || result >= lowest)
        qty.put(result, QuantityDecimals);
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

void LineFields::settle()
{
    const LineChanges typed = changes();
    if (typed.qty)
        qty.show(applied(typed.qty));
    if (typed.unitPrice)
        price.show(applied(typed.unitPrice));
    // The popup keeps the line's discount when its field is emptied, and shows it again.
    discount.show(typed.discount ? std::optional(heldDiscount(*typed.discount)) : std::nullopt);
    // The screen shows no discount as an empty field, with the range as its prompt.
    if (m_editor == Editor::Screen && discount.value() == 0)
        discount.text.clear();
}

} // namespace qor::ordering
