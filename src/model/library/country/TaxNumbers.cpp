#include "model/library/country/TaxNumbers.h"

#include "model/formats/Country.h"
#include "model/state/AppVars.h"

namespace qor::Localization {
namespace {

QString codeOf(const QString &country)
{
    return (country == "auto" ? AppVars::CurrentLocale : country).toUpper();
}

QString hungarianTaxNumber(const QString &number, bool registered)
{
    if (registered)
        return "ANUM: HU" + number.left(8);
    return "ANUM: " + number.left(8) + '-' + number.mid(8, 2) + '-' + number.mid(10, 1);
}

} // namespace

QString TAXFormat(const QString &number, const QString &vatFlag, const QString &country)
{
    // With VAT, and without.
    static const CountryRows labels = {
        {"SI", {"ID za DDV: SI", "Davčna Št.: "}},
        {"RS", {"PIB: ", "SR"}},
        {"BA SR", {"JIB: ", "BA"}},
        {"ME", {"PIB: ", "ME"}},
        {"HR", {"OIB: ", "OIB: "}},
        {"DU", {"VAT: ", "DU"}},
        {"EN", {"VAT: ", "UK"}},
        {"NG", {"TIN: ", "RC: "}},
        {"SA", {"SA: ", "SA"}},
        {"", {"", ""}},
    };
    if (codeOf(country) == "HU")
        return hungarianTaxNumber(number, vatFlag == "1");
    return rowOfCountry(labels, codeOf(country)).texts[vatFlag == "1" ? 0 : 1] + number;
}

QString TAXNumFormat(const QString &number, const QString &vatFlag, const QString &country)
{
    if (codeOf(country) == "SI")
        return vatFlag == "1" ? "SI" + number : number;
    if (codeOf(country) == "HR" && vatFlag != "1")
        return number;
    return TAXFormat(number, vatFlag, country);
}

QString TAXNumOPTFormat(const QString &number, const QString &vatFlag, const QString &country)
{
    if (codeOf(country) != "SR")
        return {};
    return (vatFlag == "1" ? "PIB: " : "BA") + number;
}

QString MaticalNumberFormat(const QString &number, bool longLabel, const QString &country)
{
    static const CountryRows labels = {
        {"SI", {"Matična št.: ", "MŠ: "}},
        {"RS BA SR ME HR", {"Matični broj: ", "MB: "}},
        {"NG", {"RegNo: ", "RegNo: "}},
        {"", {"ID: ", "ID: "}},
    };
    return number.isEmpty() ? QString()
                            : rowOfCountry(labels, codeOf(country)).texts[longLabel ? 0 : 1] + number;
}

} // namespace qor::Localization
