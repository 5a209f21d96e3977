#include "model/order/PriceIng.h"

#include "platform/value/Numbers.h"

#include <algorithm>
#include <cmath>

namespace qor::PriceIng {

double POSPrice(double qty, double unitPrice)
{
    return qty * unitPrice;
}

double heldPercent(double discount)
{
    return std::isnan(discount) ? 0 : std::clamp(discount, 0.0, 100.0);
}

double POSRabatTotal(double discount, double amount)
{
    return numbers::roundFixed(amount * (1 - heldPercent(discount) / 100), 2);
}

double FixDcm(double value, int digits)
{
    const double scale = numbers::toInt(std::pow(10.0, digits));
    const double parts = value * scale;
    return std::isfinite(parts) ? numbers::roundHalfUp(parts) / scale : value;
}

namespace {

constexpr double CentsInOne = 100;
// Beyond this, not every number of cents can be held, so an amount could not be written to the cent.
constexpr double ExactCents = 0x1p53;

} // namespace

bool fitsInCents(double amount)
{
    return std::abs(amount * CentsInOne) < ExactCents;
}

double largestInCents()
{
    return std::floor(std::nextafter(ExactCents, 0) / CentsInOne);
}

} // namespace qor::PriceIng
