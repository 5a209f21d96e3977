/*
 * Checks the number format of input fields in both directions: read turns typed text into a number
 * or nothing, and shown writes a number with the country's decimal mark. Only shown depends on
 * AppVars::CurrentLocale.
 */
#include "model/formats/TypedNumber.h"

#include "ModelTest.h"

namespace qor::test {
namespace {

using TypedNumbers = ModelTest;

// Rounding follows the typed digits, halves away from zero: "1.005" to two decimals is 1.01 and
// "-2,25" to one is -2.3. Two marks, an inner space or a unit make the text unreadable, though a
// percent sign is accepted.
TEST_F(TypedNumbers, APointOrACommaMarksTheDecimalsInEveryCountryAndNothingMarksThousands)
{
    const struct {
        const char *typed;
        int decimals;
        // Empty for unreadable text, which keeps it apart from a real zero such as "0,001" read to
        // one decimal.
        std::optional<double> read;
    } cases[] = {
        {"1.5", 1, 1.5},    {"1,5", 1, 1.5},     {"1.005", 2, 1.01}, {"1,004", 2, 1},   {"2,675", 1, 2.7},
        {"0,001", 1, 0},    {"0,001", 4, 0.001}, {"9,96", 1, 10},    {",5", 1, 0.5},    {"5.", 2, 5},
        {" 12 % ", 1, 12},  {"-2,25", 1, -2.3},  {"+3", 0, 3},       {"−1,5", 1, -1.5}, {"007", 0, 7},
        {"1.234,5", 2, {}}, {"1,234.5", 2, {}},  {"1 234", 0, {}},   {"2 kg", 1, {}},   {"1e3", 0, {}},
        {"", 1, {}},        {".", 1, {}},        {"-", 1, {}},       {"abc", 1, {}},
    };
    for (const char *country : {"SI", "RS", "EN"}) {
        AppVars::CurrentLocale = country;
        for (const auto &[typed, decimals, read] : cases)
            EXPECT_EQ(TypedNumber::read(typed, decimals), read) << country << ' ' << typed;
    }
}

TEST_F(TypedNumbers, AreShownWithTheVenuesMarkAndNoThousands)
{
    const struct {
        double number;
        int most;
        // Zeros are added up to this count and dropped beyond it: with most 4 and fewest 1, 3 is
        // "3,0" and 2.75 stays "2,75".
        int fewest;
        const char *si;
        const char *en;
    } cases[] = {
        {1.5, 1, 1, "1,5", "1.5"}, {1234.5, 2, 2, "1234,50", "1234.50"}, {0.001, 4, 1, "0,001", "0.001"},
        {3, 4, 1, "3,0", "3.0"},   {2.75, 4, 1, "2,75", "2.75"},         {10, 1, 0, "10", "10"},
        {12.5, 0, 0, "13", "13"},  {-0.5, 1, 1, "-0,5", "-0.5"},
    };
    for (const auto &[number, most, fewest, si, en] : cases) {
        AppVars::CurrentLocale = "SI";
        EXPECT_EQ(TypedNumber::shown(number, most, fewest), si);
        AppVars::CurrentLocale = "EN";
        EXPECT_EQ(TypedNumber::shown(number, most, fewest), en);
    }
}

} // namespace
} // namespace qor::test
