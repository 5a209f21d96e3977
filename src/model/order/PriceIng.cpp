#include "model/order/PriceIng.h"

#include "platform/value/Numbers.h"

#include <algorithm>
#include <cmath>

namespace qor::PriceIng {

double POSPrice(double qty, double unitPrice)
{
    return qty * unitPrice;
}

double POSRabatTotal(double discount, double amount)
{
    const double percent = std::isnan(discount) ? 0 : std::clamp(discount, 0.0, 100.0);
    return numbers::roundFixed(amount * (1 - percent / 100), 2);
}

double FixDcm(double value, int digits)
{
    const double scale = numbers::toInt(std::pow(10.0, digits));
    return numbers::roundHalfUp(value * scale) / scale;
}

} // namespace qor::PriceIng
