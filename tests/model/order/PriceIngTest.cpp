#include "model/order/PriceIng.h"

#include "platform/value/Numbers.h"
#include "support/Testing.h"

#include <limits>

namespace qor::test {
namespace {

using namespace PriceIng;

TEST(Prices, DiscountsAreClampedAndTheTwoRoundingsDifferOnHalves)
{
    const std::pair<double, double> cases[] = {
        {POSPrice(3, 2.2), 6.6000000000000005},
        {POSRabatTotal(0, 6.6000000000000005), 6.6},
        {POSRabatTotal(10, 19.99), 17.99},
        {POSRabatTotal(12.5, 1), 0.88},
        {POSRabatTotal(150, 20), 0},
        {POSRabatTotal(-5, 20), 20},
        {POSRabatTotal(numbers::NaN, 20), 20},
        {POSRabatTotal(0, -0.125), -0.13},
        {FixDcm(-0.125), -0.12},
        {FixDcm(0.125), 0.13},
        {FixDcm(2.05, 1), 2.1},
        {FixDcm(-2.5, 0), -2},
    };
    for (const auto &[result, expected] : cases)
        EXPECT_EQ(result, expected);
}

TEST(Prices, RoundingToTheCentNeverTurnsAFiniteAmountInfinite)
{
    const double largest = std::numeric_limits<double>::max();
    for (const double amount : {2e306, -1e307, largest, -largest})
        EXPECT_EQ(FixDcm(amount), amount);

    const std::pair<double, bool> fits[] = {
        {9e13, true},
        {-9e13, true},
        {1e14, false},
        {2e306, false},
        {largest, false},
        {numbers::NaN, false},
        {std::numeric_limits<double>::infinity(), false},
    };
    for (const auto &[amount, expected] : fits)
        EXPECT_EQ(fitsInCents(amount), expected) << amount;
}

} // namespace
} // namespace qor::test
