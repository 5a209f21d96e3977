#pragma once

#include "model/order/Article.h"

namespace qor {
class QORRodod;
}

namespace qor::ordering {

/// Quantity times unit price less the discount, to the cent.
double lineValue(double qty, double unitPrice, double discount);
double lineValue(const Article &line);

/// A paid add-on counts once for its line, whatever the quantity, and takes no discount.
double addonsValue(const Values &paidAddons);

/// The unrounded sum of values and paid add-ons with this line's added, as totalOf sums them.
double addedTo(double sum, const Article &line);

/// What is owed for the lines: their values and paid add-ons, summed and then rounded once to the cent, so
/// that what is shown, written and charged is one number. NaN when one of them cannot be read.
double totalOf(const Lines &lines);

double quantityOf(const Lines &lines);

/// To the three decimals at which quantities are compared, which drops what sums and differences leave
/// behind.
double roundedQuantity(double qty);

/// Stores the current order's total in its header and gives it.
double CalculateTotal(QORRodod &app);

/// Writes the line's value into its price field, where the tabbed set keeps it.
void storeLineValue(Article &line);

} // namespace qor::ordering
