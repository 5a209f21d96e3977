#pragma once

#include "model/order/Article.h"

#include <cstdint>

namespace qor {
class QORRodod;
}

namespace qor::ordering {

/// Quantity times unit price less the discount, to the cent.
double lineValue(double qty, double unitPrice, double discount);
double lineValue(const Article &line);

/// A paid add-on counts once for its line, whatever the quantity, and takes no discount.
double addonsValue(const Values &paidAddons);

/// What is owed for lines, as they are added one by one. Their values, which are to the cent, are summed in
/// whole cents as each row shows it: exact, where a sum of numbers near 2^53 cents would miss the cents the
/// rows show. Paid add-ons may carry finer parts, so they are summed apart and rounded once with the rest.
class OrderSum {
public:
    void add(const Article &line);
    /// To the cent; NaN when a line cannot be read, or the sum cannot be counted in cents.
    double total() const;

private:
    std::int64_t m_cents = 0;
    double m_addons = 0;
    bool m_countable = true;
};

/// What is owed for the lines: their values and paid add-ons, summed as OrderSum sums them, so that every
/// row and the total agree, and what is shown, written and charged is one number.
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
