/*
 * Checks how numbers, prices, dates and day names are written for a country and how typed text is
 * read back. The functions under test take no country; they read the global
 * AppVars::CurrentLocale, so each test assigns it before calling them. Rows of input and expected
 * text are run under one country or several. The ModelTest fixture resets that global state around
 * each test and holds the clock at a known Friday evening, on which the date rows depend.
 */
#include "model/formats/Localization.h"

#include "ModelTest.h"
#include "platform/value/Numbers.h"

namespace qor::test {
namespace {

using namespace Localization;
using Formats = ModelTest;

// LocalPrice cuts extra decimals unless its third argument is true, while PrinterPrice rounds them
// unless its fourth is false: 1234.567 gives 1.234,56 from the first and 1.234,57 from the second.
// LocalDecimal rounds halves upwards, so 2.25 becomes 2,3 but -2.25 becomes -2,2. Input that is no
// number gives an empty text, yet an empty string counts as zero in LocalDecimal.
TEST_F(Formats, NumbersAndPricesInACommaAndAPointCountry)
{
    const struct {
        // Holds the call and not its result, because the text must be made after the country is
        // set. A lambda converts to this plain pointer only while it captures nothing.
        QString (*call)();
        const char *si;
        const char *en;
    } cases[] = {
        {[] { return LocalDecimal(1234.5); }, "1.234,5000", "1,234.5000"},
        {[] { return LocalDecimal(1234.5, 1, false); }, "1234,5", "1234.5"},
        {[] { return LocalDecimal(1234567.891, 2); }, "1.234.567,89", "1,234,567.89"},
        {[] { return LocalDecimal(123456, 0); }, "123.456", "123,456"},
        {[] { return LocalDecimal(-0.5, 1); }, "-0,5", "-0.5"},
        {[] { return LocalDecimal(2.25, 1); }, "2,3", "2.3"},
        {[] { return LocalDecimal(-2.25, 1); }, "-2,2", "-2.2"},
        {[] { return LocalDecimal(-1.5, 0); }, "-1", "-1"},
        {[] { return LocalDecimal(1.005, 2); }, "1,00", "1.00"},
        {[] { return LocalDecimal("", 2); }, "0,00", "0.00"},
        {[] { return LocalDecimal("1,5"); }, "", ""},
        {[] { return LocalDecimal({}); }, "", ""},
        {[] { return LocalPrice(1234.567); }, "1.234,56 €", "1,234.56 GBP"},
        {[] { return LocalPrice(1234.567, 2, true); }, "1.234,57 €", "1,234.57 GBP"},
        {[] { return LocalPrice(-1234.5); }, "-1.234,50 €", "(1,234.50 GBP)"},
        {[] { return LocalPrice(0.29); }, "0,29 €", "0.29 GBP"}, // times 100 it is just below 29
        {[] { return LocalPrice("1,234.5"); }, "1.234,50 €", "1.00 GBP"},
        {[] { return LocalPrice(0.1 + 0.2 - 0.3); }, "0,00 €", "0.00 GBP"}, // 5.5e-17
        {[] { return LocalPrice(-5e-324); }, "0,00 €", "0.00 GBP"},
        {[] { return LocalPrice(numbers::NaN); }, "", ""},
        {[] { return PrinterPrice(1234.567); }, "1.234,57 EUR", "1,234.57 GBP"},
        {[] { return PrinterPrice(1234.567, 2, true, false); }, "1.234,56 EUR", "1,234.56 GBP"},
        {[] { return PrinterPrice(1234.5, 2, false); }, "1.234,50", "1,234.50"},
        {[] { return PrinterPrice(999.999); }, "1.000,00 EUR", "1,000.00 GBP"},
        {[] { return PrinterPrice(-0.5); }, "-0,50 EUR", "-0.50 GBP"},
        {[] { return PrinterPrice(-0.004); }, "0,00 EUR", "0.00 GBP"}, // a zero carries no sign
        {[] { return PrinterPrice("001,234.565"); }, "1.234,57 EUR", "1,234.57 GBP"},
        {[] { return PrinterPrice("free"); }, "", ""},
        {[] { return PrinterPrice(nullptr); }, "", ""},
    };
    for (const auto &[call, si, en] : cases) {
        AppVars::CurrentLocale = "SI";
        EXPECT_EQ(call(), si);
        AppVars::CurrentLocale = "EN";
        EXPECT_EQ(call(), en);
    }
}

// The amount has a third decimal of 7, so the shown text ends in 56 by cutting and the printed one
// in 57 by rounding. Country codes are case-sensitive: "si" is not "SI" and gets the fallback, a
// dollar sign on screen and no currency in print.
TEST_F(Formats, EveryCountryHasItsCurrencyAndReadsItsOwnPricesBack)
{
    const char *const cases[][3] = {
        {"ME", "-1.234,56 €", "-1.234,57 EUR"},    {"HR", "-1.234,56 €", "-1.234,57 EUR"},
        {"RS", "-1.234,56", "-1.234,57 RSD"},      {"BA", "-1.234,56", "-1.234,57 BAM"},
        {"SR", "-1.234,56", "-1.234,57 BAM"},      {"HU", "-1.234,56 HUF", "-1.234,57 HUF"},
        {"DU", "(1,234.56 AED)", "-1,234.57 AED"}, {"NG", "(1,234.56 NGN)", "-1,234.57 NGN"},
        {"SA", "(1,234.56 SAR)", "-1,234.57 SAR"}, {"si", "($ 1,234.56)", "-1,234.57"},
    };
    for (const auto &[country, shown, printed] : cases) {
        AppVars::CurrentLocale = country;
        EXPECT_EQ(LocalPrice(-1234.567), shown);
        EXPECT_EQ(PrinterPrice(-1234.567), printed);
        // Reads the printed text, currency letters included, while the same country is still set;
        // under another one the point and comma could swap roles.
        EXPECT_EQ(DatabasePrice(printed), -1234.57);
    }
}

// The country's thousands mark is dropped first, then the other mark starts the decimals.
// "1.234,56789" is thus 1234.5678 in SI, but in EN the comma goes and 1.23456789 is cut to 1.2345.
// A minus counts only when it touches the number, so "- 5" is 5, and a second decimal mark makes
// the whole text 0.
TEST_F(Formats, TypedNumbersAreReadInTheCountrysFormAndCut)
{
    const struct {
        const char *country;
        // A Value, so that one table can mix typed text, plain numbers and nothing at all.
        Value typed;
        int precision;
        double number;
    } cases[] = {
        {"SI", "1.234,56789", 4, 1234.5678},
        {"EN", "1.234,56789", 4, 1.2345},
        {"SI", "1,29", 1, 1.2},
        {"EN", "1,25", 1, 125},
        {"SI", "1.5", 1, 15},
        {"SI", "-0,5", 4, -0.5},
        {"SI", "x -,5", 4, -0.5},
        {"SI", "- 5", 4, 5},
        {"SI", "2,5 kg 7", 4, 2.5},
        {"SI", "1,2,3", 4, 0},
        {"SI", ",", 4, 0},
        {"SI", "", 4, 0},
        {"SI", "abc", 4, 0},
        {"SI", {}, 4, 0},
        {"SI", -1.29, 1, -1.2},
        {"SI", 5.5e-17, 4, 0},
    };
    for (const auto &[country, typed, precision, number] : cases) {
        AppVars::CurrentLocale = country;
        EXPECT_EQ(DatabaseDecimal(typed, precision), number) << qPrintable(describe(typed));
    }
    // Relies on the last row above having left SI set, where the comma starts the decimals: 12.346
    // is cut to 12.34, or rounded to 12.35 when the third argument is true.
    EXPECT_EQ(DatabasePrice("12,346"), 12.34);
    EXPECT_EQ(DatabasePrice("12,346", 2, true), 12.35);
}

TEST_F(Formats, DatesAndDayNamesFollowTheCountry)
{
    const char *const cases[][4] = {
        {"SI", "20.12.2024", "20.12. 18:49", "Petek"},      {"ME", "20.12.2024", "20.12. 18:49", "Petak"},
        {"EN", "20.12.2024", "20.12. 18:49", "Friday"},     {"HU", "2024.12.20.", "12.20. 18:49", "Péntek"},
        {"hu", "12/20/2024", "12/20/2024 18:49", "Friday"},
    };
    for (const auto &[country, date, withoutYear, friday] : cases) {
        AppVars::CurrentLocale = country;
        EXPECT_EQ(LocalDate(), date);
        // An empty date stands for the present moment, taken from the fixture's clock. Leaving out
        // the year has no effect in the fallback form that "hu" gets.
        EXPECT_EQ(LocalDate({}, true, false), withoutYear);
        EXPECT_EQ(DayName(5), friday);
        // Both numbers lie outside the week, and the joined text is empty only if each name is.
        EXPECT_EQ(DayName(7) + DayName(-1), "");
    }
    AppVars::CurrentLocale = "SI";
    // The UTC time 08:07:03 is shown in local winter time, one hour later. The "-" separates the
    // parts of the time only, and the last argument adds the seconds.
    EXPECT_EQ(LocalDate({QDate(2025, 3, 5), QTime(8, 7, 3), Qt::UTC}, true, true, "-", true),
              "05.03.2025 09-07-03");
}

} // namespace
} // namespace qor::test
