#pragma once

/// The arithmetic of order lines and totals.
namespace qor::PriceIng {

/// Quantity times unit price, not rounded.
double POSPrice(double qty, double unitPrice);

/// The amount less a discount of 0 to 100 percent, to two decimals, halves away from zero.
double POSRabatTotal(double discount, double amount);

/// The nearest value with that many decimals, halves toward positive infinity.
double FixDcm(double value, int digits = 2);

} // namespace qor::PriceIng
