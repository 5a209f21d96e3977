#pragma once

#include "ordering/order/LineEdit.h"
#include "ordering/order/TypedAmounts.h"

namespace qor::ordering {

/// A number as the waiter sees and types it. What it shows is rounded, so it is read only once it has
/// changed.
class NumberField {
public:
    /// Read at `decimals`; shown with `fewestShown` of them at least. A number that the refusal speaks of
    /// is not taken.
    NumberField(double value, int decimals, int fewestShown, Refusal refusal = nullptr);
    /// Empty, for a value that the field does not show.
    NumberField(int decimals, int fewestShown);

    /// A text that is no number reads as 0.
    double value() const;
    /// Nothing while the field shows what it showed at first.
    std::optional<double> change() const;
    /// Shows the value as the field writes it, or, for nothing, what it showed at first.
    void show(std::optional<double> value);

    /// Takes what the waiter typed. A number that the field does not take leaves the text as it was, and
    /// the refusal says why; false then.
    bool type(const QString &typed);
    /// As type, for a number that the field writes with that many decimals.
    bool put(double value, int decimals);
    /// Why the last number typed or put was not taken; empty once one has been.
    const QString &refusal() const { return m_refusal; }

    QString text;

private:
    bool takes(std::optional<double> typed);

    QString m_shown;
    int m_decimals;
    int m_fewestShown;
    Refusal m_refuses = nullptr;
    QString m_refusal;
};

/// The typed fields of a line editor.
class LineFields {
public:
    LineFields(const Article &line, Editor editor);

    /// Adds the step to the quantity, cut to one decimal. A step down that would end too low does nothing;
    /// one that would end at a quantity that cannot be counted with is refused as a typed one is.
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
