#include "model/order/PriceIng.h"

#include "platform/value/Numbers.h"
#include "support/Testing.h"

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

} // namespace
} // namespace qor::test
