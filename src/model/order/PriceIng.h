#pragma once

#include <cstdint>
#include <optional>

/// The arithmetic of order lines and totals.
namespace qor::PriceIng {

/// Quantity times unit price, not rounded.
double POSPrice(double qty, double unitPrice);

/// The percent by which a discount lowers a price: from 0 to 100, and 0 for NaN. A line keeps its discount
/// so, so that what is written beside its price is what the price was computed with.
double heldPercent(double discount);

/// The amount less a discount of 0 to 100 percent, to two decimals, halves away from zero.
double POSRabatTotal(double discount, double amount);

/// The nearest value with that many decimals, halves toward positive infinity. A value that has no more
/// decimals as it is written stays as it is, so rounding twice is rounding once; so does one too large to
/// be counted in such parts, which has no decimals to lose. Every amount shown or written to the cent is
/// rounded here.
double FixDcm(double value, int digits = 2);

/// Whether the amount can be counted in whole cents, as totals and card amounts are written: it is finite,
/// and below 2^53 cents (some 90 thousand billion).
bool fitsInCents(double amount);

/// The whole cents of the amount as it is shown and written to the cent: its shortest digits once rounded
/// by FixDcm. None where it does not fit in cents.
std::optional<std::int64_t> centsOf(double amount);

/// The amount of that many cents, whose shortest digits are those cents. Above 2^46 (some 70 thousand
/// billion) neighbouring numbers lie more than a cent apart, so not every number of cents has one: NaN
/// then, as for a number of cents that does not fit.
double ofCents(std::int64_t cents);

} // namespace qor::PriceIng
