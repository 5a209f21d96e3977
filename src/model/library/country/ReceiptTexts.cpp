#include "model/library/country/ReceiptTexts.h"

#include "model/formats/Localization.h"
#include "model/functions/Texts.h"
#include "model/library/country/RecordsByCode.h"
#include "model/state/AppVars.h"

#include <QRegularExpression>

namespace qor::Localization {
namespace {

QString businessUnit()
{
    static const CountryRows labels = {
        {"SI", {"P.E.: "}}, {"RS BA SR ME HR", {"P.J.: "}}, {"HU", {"Üzlet: "}}, {"DU EN NG SA", {"BU: "}},
        {"", {}},
    };
    const QStringList &label = rowOfCountry(labels).texts;
    const Record &venue = AppVars::ClientData;
    const QString name = venue["pe_name"].toString();
    if (label.isEmpty())
        return "BU: " + name;
    if (name.isEmpty())
        return {};
    return label.first() + venue["pe_address"].toString() + ", " + venue["pe_post"].toString();
}

} // namespace

const Record &InvoiceTextName()
{
    static const QStringList keys = {"oper_bill_receipt",   "oper_bill_tap",
                                     "oper_bill_cashless",  "oper_bill_customer",
                                     "oper_bill_copy",      "oper_bill_discard",
                                     "oper_cash",           "oper_card",
                                     "oper_cheq",           "oper_payment_type",
                                     "txt_invoice_by_bar",  "txt_invoice_by_shop",
                                     "txt_invoice_by_rest", "txt_by"};
    static const CountryRows rows = {
        {"SI",
         {"Račun", "Dobavnica", "Račun", "Gotovinski račun", "Kopija računa", "Storno", "Gotovina", "Kartica",
          "Ček", "Način plačila:", "Račun izdal/-a:", "Prodajalec/-ka:", "Stregel/-a Vas je:", "Izdal/-a:"}},
        {"RS",
         {"Račun", "Otpremnica", "Račun", "Gotovinski račun", "Kopija", "Storno", "Gotovina", "Kartica",
          "Ček", "Način plaćanja:", "Konobar/-ica:", "Prodavac/-ica:", "Uslužio/-la Vas je:", "Izdao/-la:"}},
        {"BA SR ME",
         {"Račun", "Otpremnica", "Račun", "Gotovinski račun", "Kopija računa", "Storno račun", "Gotovina",
          "Kartica", "Ček",
          "Način plaćanja:", "Konobar/-ica:", "Prodavac/-ica:", "Uslužio/-la Vas je:", "Izdao/-la:"}},
        {"HR",
         {"Račun", "Otpremnica", "Račun-otpremnica", "Račun", "Kopija računa", "Storno račun", "Gotovina",
          "Kartica", "Ček",
          "Način plaćanja:", "Račun izdao/-la:", "Račun izdao/-la:", "Račun izdao/-la:", "Izdao/-la:"}},
        {"HU",
         {"Nyugta", "Szállítólevél", "Nyugta", "Számla", "Másolat", "Sztornó", "Készpénz", "Kártya", "Csekk",
          "Fizetés módja:", "Pultos:", "Kereskedő:", "Felszolgáló:", "Pénztáros:"}},
        {"DU SA",
         {"Invoice", "Credit", "Invoice", "Customer Invoice", "Invoice copy", "Invoice discard", "Cash",
          "Card", "Cheque", "Payment method:", "User:", "User:", "You have been served by:", "Issued by:"}},
        {"EN NG",
         {"Invoice", "Delivery Note", "Invoice", "Company Invoice", "Invoice Copy", "Discard", "Cash", "Card",
          "Cheque", "Payment method:", "User:", "User:", "You have been served by:", "Issued by:"}},
    };
    static const Record table = recordsByCode(keys, rows);
    return table;
}

const Record &ManualInvoiceNumberSequence()
{
    static const CountryRows rows = {
        {"SI", {"GOT", "ODK"}},
        {"RS BA SR ME HR", {"GOT", "OTK"}},
        {"HU", {"KÉS", "FLV"}},
        {"DU SA EN NG", {"CAS", "BUY"}},
    };
    static const Record table = recordsByCode({"cash", "redemption"}, rows);
    return table;
}

QString TAXText(const QString &vatFlag)
{
    // With VAT, and without.
    static const CountryRows rows = {
        {"SI", {"DDV je vključen v ceno", "V skladu s 94.čl/ZDDV-1 nismo zavezanci za DDV"}},
        {"RS", {"PDV je uključen u cenu", "Prodavac nije u sistemu PDV-a"}},
        {"BA SR", {"PDV je uključen u cijenu", ""}},
        {"ME", {"PDV je uključen u cenu", ""}},
        {"HR", {"PDV je uračunat u cijenu", "PDV nije obračunan prema čl.90/ZoPDV"}},
        {"HU", {"Áraink tartalmazzák az Áfát", ""}},
        {"DU SA", {"", ""}},
        {"EN NG", {"VAT is included in the price", ""}},
        {"", {"We pay taxes as usual.", "We pay taxes as usual."}},
    };
    return rowOfCountry(rows).texts[vatFlag == "1" ? 0 : 1];
}

QString PEFormat(bool wrap, int width)
{
    return wrap ? AppFunctions::WordWrap(businessUnit(), width) : businessUnit();
}

QStringList InvoiceLines()
{
    static const CountryRows rows = {
        {"RS", {"Sve cene su u Dinarima"}},    {"BA SR", {"Sve cijene su u BAM"}},
        {"ME", {"Sve cene su u Eurima"}},      {"HR", {"Sve cijene su u Eurima"}},
        {"HU", {"Áraink forintban értendők"}}, {"DU", {"Prices are in AED"}},
        {"EN", {"Prices are in GBP"}},         {"NG", {"Prices are in Naira"}},
        {"SA", {"Prices are in SAR \uFDFC"}},  {"", {"Vse cene so izražene v EUR"}},
    };
    return rowOfCountry(rows).texts;
}

QString LocalDecimalSmart(double value)
{
    static const QRegularExpression needless("[.,]?0{1,4}$");
    return LocalDecimal(value).remove(needless);
}

} // namespace qor::Localization
