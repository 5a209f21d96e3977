/*
 * Checks the wording that depends on the country: tax and company numbers, receipt lines, month
 * names and the change between Latin and Cyrillic script. Some functions take a country code as an
 * argument, and without one they use the current country. Business details come from the global
 * AppVars::ClientData.
 */
#include "model/library/Cases.h"
#include "model/library/country/CalendarWords.h"
#include "model/library/country/Cyrillic.h"
#include "model/library/country/ReceiptTexts.h"
#include "model/library/country/TaxNumbers.h"
#include "model/state/AppVars.h"

using namespace qor;
using namespace qor::Localization;
using test::expectAll;

// Resets the global state on both sides of a test, since the tests change the country and the
// client data and would otherwise pass them on.
class LibraryCountry : public testing::Test {
protected:
    void SetUp() override { AppVars::reset(); }
    void TearDown() override { AppVars::reset(); }
};

TEST_F(LibraryCountry, LabelsCompanyNumbers)
{
    // The second argument "1" selects the taxpayer form, which for SI adds the prefix to the
    // number. A Hungarian number is then cut to its first eight digits, 12345678, and otherwise
    // split 8-2-1. A country without a label, such as FR, gets the bare number. Codes passed as
    // arguments may be in lower case.
    expectAll({
        {TAXFormat("123", "1"), "ID za DDV: SI123"},
        {TAXFormat("123", "0", "si"), "Davčna Št.: 123"},
        {TAXFormat("123", "", "HR"), "OIB: 123"},
        {TAXFormat("12345678901", "0", "HU"), "ANUM: 12345678-90-1"},
        {TAXFormat("12345678901", "1", "HU"), "ANUM: HU12345678"},
        {TAXFormat("123", "1", "FR"), "123"},
        {TAXNumFormat("123", "1"), "SI123"},
        {TAXNumFormat("123", "0", "HR"), "123"},
        {TAXNumFormat("123", "0", "EN"), "UK123"},
        {TAXNumOPTFormat("123", "1", "sr"), "PIB: 123"},
        {TAXNumOPTFormat("123", "1", "BA"), ""},
        {MaticalNumberFormat("123", true, "ME"), "Matični broj: 123"},
        {MaticalNumberFormat(""), ""},
    });
}

TEST_F(LibraryCountry, WordsTheReceipt)
{
    AppVars::ClientData = {{"pe_name", "Lipa"}, {"pe_address", "Trg 1"}, {"pe_post", "1000"}};
    // Months count from 0, so index 2 is March. The width of 13 is just filled by "P.E.: Trg 1, ",
    // so the post code moves behind a line break.
    expectAll({
        {PEFormat(), "P.E.: Trg 1, 1000"},
        {PEFormat(true, 13), "P.E.: Trg 1, <br>1000 "},
        {TAXText("1"), "DDV je vključen v ceno"},
        {MonthNames()[2], "Marec"},
        {LocalDecimalSmart(1234.5), "1.234,5"},
        {LocalDecimalSmart(1000), "1.000"},
        {LocalDecimalSmart(0), "0"},
        {InvoiceTextName()["SA"]["oper_bill_tap"], "Credit"},
        {InvoiceTextName()["ME"]["txt_by"], "Izdao/-la:"},
        {ManualInvoiceNumberSequence().has("FR"), false},
    });

    // Without a name the whole line is left out, even though the address is still set.
    AppVars::ClientData.set("pe_name", "");
    EXPECT_EQ(PEFormat(), "");
    // Unlike the code arguments above, the current country is case-sensitive, so "si" gets the
    // English fallback.
    AppVars::CurrentLocale = "si";
    expectAll({{PEFormat(), "BU: "}, {TAXText("1"), "We pay taxes as usual."}, {MonthNames()[2], "March"}});
}

TEST_F(LibraryCountry, Transliterates)
{
    // Paired by position with the line below. The pairs lj, nj and dž each stand for one Cyrillic
    // letter and must be matched before single letters, or "lj" would become "лј".
    const QString latin = "a b v g d đ e ž z i j k l lj m n nj o p r s t ć u f h c č dž š";
    const QString cyrillic = "а б в г д ђ е ж з и ј к л љ м н њ о п р с т ћ у ф х ц ч џ ш";
    // A pair is recognised in mixed case too, and W, x and y have no counterpart and stay. The way
    // back writes Љ as "Lj" even among capitals, so only the lower-case alphabet is checked in
    // both directions.
    expectAll({
        {LatinicToCyrilic(latin), cyrillic},
        {LatinicToCyrilic(latin.toUpper()), cyrillic.toUpper()},
        {CyrilicToLatinic(cyrillic), latin},
        {LatinicToCyrilic("Ljubljana nJ Wxy 1"), "Љубљана Њ Wxy 1"},
        {CyrilicToLatinic("ЉУБАВ Ђ"), "LjUBAV Đ"},
    });
}

TEST_F(LibraryCountry, PrintsInCyrillicAndKeepsTheMarkup)
{
    // Tag names, attributes and entities must stay Latin to keep working: the id center is
    // untouched while the same word in the text becomes центер, and &amp; survives between two
    // converted words.
    expectAll({
        {PrintInCyrilic("<b>Kafa</b> mala\nHvala"), "<b>Кафа</b> mala\nХвала"},
        {PrintInCyrilic("<b>Kafa</b> Kafa"), "<b>Кафа</b> Кафа"},
        {PrintInCyrilic("<b>b</b>\n<p id='center'>center</p>"), "<b>б</b>\n<p id='center'>центер</p>"},
        {PrintInCyrilic("a\nkafa &amp; sok"), "а\nкафа &amp; сок"},
    });
}
