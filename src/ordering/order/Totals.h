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

/// The sum of line values and paid add-ons, not rounded: the header's price is this number as text.
double sumOf(const Lines &lines);

/// What is owed for the lines, rounded to the cent.
double totalOf(const Lines &lines);

double quantityOf(const Lines &lines);

/// To the three decimals at which quantities are compared, which drops what sums and differences leave
/// behind.
double roundedQuantity(double qty);

/// Stores the current order's sum in its header and gives its total.
double CalculateTotal(QORRodod &app);

/// Writes the line's value into its price field, where the tabbed set keeps it.
void storeLineValue(Article &line);

} // namespace qor::ordering
