#pragma once

#include "ordering/order/LineEdit.h"

namespace qor::ordering {

/// A number as the waiter sees and types it. What it shows is rounded, so it is read only once it has
/// changed.
class NumberField {
public:
    /// Read at `decimals`; shown with `fewestShown` of them at least.
    NumberField(double value, int decimals, int fewestShown);
    /// Empty, for a value that the field does not show.
    NumberField(int decimals, int fewestShown);

    /// A text that is no number reads as 0.
    double value() const;
    /// Nothing while the field shows what it showed at first.
    std::optional<double> change() const;
    /// Shows the value as the field writes it, or, for nothing, what it showed at first.
    void show(std::optional<double> value);

    QString text;

private:
    QString m_shown;
    int m_decimals;
    int m_fewestShown;
};

/// The typed fields of a line editor.
class LineFields {
public:
    LineFields(const Article &line, Editor editor);

    /// Adds the step to the quantity, cut to one decimal. A step down that would end too low does nothing.
    void stepQuantity(double step);

    /// The quantity, price and discount, as far as the waiter changed them.
    LineChanges changes() const;

    /// Once the waiter has left a field, each shows the value that Apply takes from it.
    void settle();

    NumberField qty;
    NumberField price;
    NumberField discount;

private:
    Editor m_editor;
};

} // namespace qor::ordering
