#include "model/order/PriceIng.h"

#include "platform/value/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace qor::PriceIng {
namespace {

/// The decimals of the shortest text that reads back as the value, as prices are written and shown.
int shortestDecimals(double value)
{
    std::array<char, 32> text{};
    const char *end = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific).ptr;
    const std::string_view written(text.data(), end);
    const std::size_t e = written.find('e');
    int exponent = 0;
    std::from_chars(written.data() + e + 1 + (written[e + 1] == '+'), end, exponent);
    const auto digits =
        std::ranges::count_if(written.substr(0, e), [](char c) { return c >= '0' && c <= '9'; });
    return std::max(0, int(digits) - 1 - exponent);
}

} // namespace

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
    // Multiplied out, a value that is already so written would not always come back: near 2^53 parts the
    // product misses by more than half a part, and a row of 38258477097963.20 came to a total of .21.
    if (!std::isfinite(value) || shortestDecimals(value) <= digits)
        return value;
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

std::optional<std::int64_t> centsOf(double amount)
{
    if (!fitsInCents(amount))
        return std::nullopt;
    std::array<char, 32> text{};
    const char *end = std::to_chars(text.begin(), text.end(), FixDcm(amount), std::chars_format::fixed).ptr;
    const std::string_view written(text.data(), end);
    const std::size_t point = std::min(written.find('.'), written.size());
    std::int64_t whole = 0;
    std::from_chars(written.data() + (written[0] == '-'), written.data() + point, whole);
    // Rounded by FixDcm, its shortest digits have no more than two decimals.
    std::int64_t cents = 0;
    for (std::size_t at = point + 1; at < point + 3; ++at)
        cents = cents * 10 + (at < written.size() ? written[at] - '0' : 0);
    const std::int64_t all = whole * std::int64_t(CentsInOne) + cents;
    return written[0] == '-' ? -all : all;
}

double ofCents(std::int64_t cents)
{
    if (std::abs(double(cents)) >= ExactCents)
        return std::numeric_limits<double>::quiet_NaN();
    const double amount = double(cents) / CentsInOne;
    return centsOf(amount) == cents ? amount : std::numeric_limits<double>::quiet_NaN();
}

} // namespace qor::PriceIng
