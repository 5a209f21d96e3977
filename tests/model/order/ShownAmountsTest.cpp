#include "model/order/ShownAmounts.h"
#include "../ModelTest.h"
#include "model/order/PriceIng.h"
#include "platform/value/Numbers.h"
#include "platform/value/Value.h"

#include <limits>

namespace qor::test {
namespace {

using ShownAmounts = ModelTest;
using shown::UnreadableMark;

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST_F(ShownAmounts, WhatCannotBeCountedIsOneMarkAndNeverHundredsOfDigits)
{
    AppVars::CurrentLocale = "SI";
    const std::pair<QString, QString> cases[] = {
        {shown::price(1234.567), "1.234,57 EUR"},
        {shown::price(-0.004, false), "0,00"},
        {shown::price(9e13, false), "90.000.000.000.000,00"},
        {shown::price(1e14), UnreadableMark},
        {shown::price(1e308), UnreadableMark},
        {shown::price(numbers::NaN), UnreadableMark},
        {shown::price(-Infinity), UnreadableMark},
        {shown::quantity(2.5, "2,5"), "2,5"},
        {shown::quantity(1e9, "1e9"), "1e9"},
        {shown::quantity(1e9 + 0.001, "1000000000.001"), UnreadableMark}, // more than a line counts
        {shown::quantity(1e13, "1e13"), UnreadableMark},
        {shown::quantity(1e300, "1e300"), UnreadableMark},
        {shown::quantity(numbers::NaN, "NaN"), UnreadableMark},
        {shown::amount(1e300, "1e300"), "1e300"},
        {shown::amount(Infinity, "inf"), UnreadableMark},
        {shown::recordPrice(1e308), UnreadableMark},
        {shown::recordPrice(numbers::NaN, false), UnreadableMark},
        {shown::recordPrice("1234.5"), "1.234,50 EUR"},
        {shown::recordPrice(12.5, false), "12,50"},
        {shown::recordPrice(nullptr), ""},
        {shown::recordPrice(QString(301, u'9')), UnreadableMark},
        {shown::recordPrice("90000000000000.5", false), "90.000.000.000.000,50"},
        {shown::asWritten("0,80"), UnreadableMark},
        {shown::asWritten(0.8), "0.8"},
        {shown::asWritten(nullptr), ""},
    };
    for (const auto &[shownText, expected] : cases)
        EXPECT_EQ(shownText, expected);
}

TEST_F(ShownAmounts, AnAmountIsShownAsItIsRoundedForTheTotal)
{
    AppVars::CurrentLocale = "EN";
    // To the cent already, as a line's value is; multiplied by 100 near 2^53 cents, each would gain a cent.
    const double cases[] = {38258477097963.2,  38364894647896.7, 89999999999999.98,
                            70368744177663.99, 0.1 + 0.2,        1.005,
                            -12.345,           90071992547409.91};
    for (const double amount : cases) {
        SCOPED_TRACE(numbers::toText(amount).toStdString());
        const double total = PriceIng::FixDcm(amount);
        EXPECT_EQ(PriceIng::FixDcm(total), total);
        EXPECT_EQ(shown::price(amount), shown::price(total));
        EXPECT_EQ(numbers::fromText(shown::price(amount, false).remove(',')), total)
            << "what is shown is what is written";
    }
    EXPECT_EQ(PriceIng::FixDcm(38258477097963.2), 38258477097963.2);
    EXPECT_EQ(shown::price(38364894647896.7), "38,364,894,647,896.70 GBP");
}

} // namespace
} // namespace qor::test
