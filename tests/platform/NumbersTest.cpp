/*
 * Checks the conversions between doubles and text, and two ways of rounding, against tables of
 * exact results. The cases sit at the borders: signed zero, the change to exponents, ties, and
 * values that binary fractions cannot hold.
 */
#include "platform/value/Numbers.h"

#include "support/Testing.h"

#include <cmath>

namespace qor::test {
namespace {

using namespace numbers;

// Plain digits serve down to 1e-6 and below 1e21, and exponents take over beyond. Negative zero
// loses its sign.
TEST(Numbers, ToText)
{
    const std::pair<double, QString> cases[] = {
        {-0.0, "0"},
        {-7.5, "-7.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-6, "0.000001"},
        {1e-7, "1e-7"},
        {5.5e-17, "5.5e-17"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {5e-324, "5e-324"},
        {-HUGE_VAL, "-Infinity"},
        {NaN, "NaN"},
    };
    for (const auto &[number, text] : cases)
        EXPECT_EQ(toText(number), text);
}

TEST(Numbers, FromText)
{
    // The long hexadecimal case is (2^53 + 1) * 2^24 + 1, just above a tie, so it rounds up to
    // (2^53 + 2) * 2^24. Dropping the last digit would make it round down.
    const std::pair<QString, double> cases[] = {
        {"", 0},
        {" \t12.5\n", 12.5},
        {"+.5", 0.5},
        {"5.", 5},
        {"-1e3", -1000},
        {"007", 7},
        {"0x1F", 31},
        {"0x20000000000001000001", 0x20000000000002p24},
        {"0b101", 5},
        {"0o17", 15},
        {"1e999", HUGE_VAL},
        {"1e-999", 0},
        {"-Infinity", -HUGE_VAL},
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(fromText(text), number) << text.toStdString();
    // NaN equals nothing, itself included, so refused texts need isnan instead of a place in the
    // table above.
    for (const QString text :
         {"12,50", "3x", "1 2", ".", "-", "--1", "1e", "0x", "-0x1", "0b2", "inf", "nan", "٣"})
        EXPECT_TRUE(std::isnan(fromText(text))) << text.toStdString();
}

TEST(Numbers, ToFixedRoundsTheExactValue)
{
    const std::tuple<double, int, QString> cases[] = {
        {1.005, 2, "1.00"}, // a little below the half in binary
        {0.125, 2, "0.13"}, // exactly on it
        {44803528434919.9765625, 6, "44803528434919.976563"},
        {0.375, 2, "0.38"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {9.999, 2, "10.00"},
        {-0.004, 2, "-0.00"},
        {-0.0, 2, "0.00"},
        {1e21, 2, "1e+21"},
        {NaN, 2, "NaN"},
    };
    for (const auto &[number, decimals, text] : cases)
        EXPECT_EQ(toFixed(number, decimals), text);
}

TEST(Numbers, RoundHalfUp)
{
    // Ties go towards positive infinity, so -2.5 becomes -2. Adding 0.5 and taking the floor would
    // fail the last two cases, since the sum itself is rounded: 0.49999999999999994 would give 1.
    const std::pair<double, double> cases[] = {
        {2.5, 3}, {-2.5, -2}, {-2.51, -3}, {0.49999999999999994, 0}, {4503599627370497, 4503599627370497}};
    for (const auto &[number, rounded] : cases)
        EXPECT_EQ(roundHalfUp(number), rounded);
}

} // namespace
} // namespace qor::test
