#include "model/library/country/CalendarWords.h"

#include "model/library/country/RecordsByCode.h"

namespace qor::Localization {

QStringList MonthNames()
{
    static const CountryRows rows = {
        {"SI",
         {"Januar", "Februar", "Marec", "April", "Maj", "Junij", "Julij", "Avgust", "September", "Oktober",
          "November", "December"}},
        {"RS BA SR ME",
         {"Januar", "Februar", "Mart", "April", "Maj", "Jun", "Jul", "Avgust", "Septembar", "Oktobar",
          "Novembar", "Decembar"}},
        {"HR",
         {"Siječanj", "Veljača", "Ožujak", "Travanj", "Svibanj", "Lipanj", "Srpanj", "Kolovoz", "Rujan",
          "Listopad", "Studeni", "Prosinac"}},
        {"HU",
         {"Január", "Február", "Március", "Április", "Május", "Június", "Július", "Augusztus", "Szeptember",
          "Október", "November", "December"}},
        {"",
         {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"}},
    };
    return rowOfCountry(rows).texts;
}

QStringList DayNames()
{
    static const CountryRows rows = {
        {"SI", {"N", "P", "T", "S", "Č", "P", "S"}},
        {"RS BA SR ME HR", {"N", "P", "U", "S", "Č", "P", "S"}},
        {"HU", {"V", "H", "K", "S", "C", "P", "S"}},
        {"", {"S", "M", "T", "W", "T", "F", "S"}},
    };
    return rowOfCountry(rows).texts;
}

QString LocalTimeFormat()
{
    static const CountryRows rows = {{"DU EN SA", {"dd.MM. / HH:mm"}}, {"", {"MM.dd. / HH:mm"}}};
    return rowOfCountry(rows).texts.first();
}

QString SystemDate(const QDateTime &date)
{
    return date.toLocalTime().toString("MM/dd/yyyy");
}

const Record &TimePassedText()
{
    static const Record table = recordsByCode(
        {"seconds", "minutes", "hours", "days", "weeks", "months", "years"},
        {
            {"SI HR", {"sekund", "minut", "ur", "dni", "tednov", "mesecev", "let"}},
            {"RS BA SR ME", {"sekund", "minut", "sati", "dani", "tednov", "meseca", "godina"}},
            {"HU", {"másodperc", "perc", "óra", "nap", "hét", "hónap", "év"}},
            {"DU EN SA NG", {"seconds", "minutes", "hours", "days", "weeks", "months", "years"}},
        });
    return table;
}

} // namespace qor::Localization
