#pragma once

#include "ordering/order/LineEdit.h"

namespace qor::ordering {

/// A number as the waiter sees and types it. What it shows is rounded, so it is read only once it has
/// changed.
class NumberField {
public:
    NumberField(QString shown, int readDecimals);

    /// Nothing while the field shows what it showed at first. A text that is no number reads as 0.
    std::optional<double> change() const;

    QString text;

private:
    QString m_shown;
    int m_readDecimals;
};

/// The typed fields of a line editor.
class LineFields {
public:
    LineFields(const Article &line, Editor editor);

    /// Adds the step to the quantity, cut to one decimal. A step down that would end too low does nothing.
    void stepQuantity(double step);

    /// The quantity, price and discount, as far as the waiter changed them.
    LineChanges changes() const;

    NumberField qty;
    NumberField price;
    NumberField discount;

private:
    Editor m_editor;
};

} // namespace qor::ordering
