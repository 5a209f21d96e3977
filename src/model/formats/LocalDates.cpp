/*
 * Writes dates, times and weekday names for the current country. Each table is searched by
 * rowOfCountry, whose last row, with no codes, serves any country not listed before it. The
 * country is looked up anew on each call, so a change of AppVars::CurrentLocale takes effect with
 * the next text. LocalDate joins the results of datePart and timePart, while DayName stands alone.
 */
#include "model/formats/Country.h"
#include "model/formats/Localization.h"
#include "model/functions/Texts.h"
#include "platform/time/Clock.h"

namespace qor::Localization {

using AppFunctions::Lpad;

namespace {

struct DatePatterns {
    CountryCodes codes;
    QString withYear;
    QString withoutYear;
};

QString datePart(QDate date, bool withYear)
{
    static const DatePatterns table[] = {
        {"SI RS BA SR ME HR DU EN NG SA", "DD.MM.YYYY", "DD.MM."},
        {"HU", "YYYY.MM.DD.", "MM.DD."},
        {"", "MM/DD/YYYY", "MM/DD/YYYY"},
    };
    const DatePatterns &patterns = rowOfCountry(table);
    // The copy is needed because replace edits in place and the table is shared. What is filled in
    // is numeric, so no later replacement can hit it.
    return QString(withYear ? patterns.withYear : patterns.withoutYear)
        .replace("DD", Lpad(date.day()))
        .replace("MM", Lpad(date.month()))
        .replace("YYYY", QString::number(date.year()));
}

QString timePart(QTime time, const QString &separator, bool withSeconds)
{
    const QString text = Lpad(time.hour()) + separator + Lpad(time.minute());
    // The separator stands between all parts: with "-" and seconds, 18:49:05 becomes "18-49-05".
    return withSeconds ? text + separator + Lpad(time.second()) : text;
}

} // namespace

QString LocalDate(const QDateTime &date, bool withTime, bool withYear, const QString &timeSeparator,
                  bool withSeconds)
{
    // Converted once, before day and time are taken from it, so both belong to the same local
    // moment even when the conversion crosses midnight.
    const QDateTime local = (date.isValid() ? date : Clock::current().now()).toLocalTime();
    const QString day = datePart(local.date(), withYear);
    return withTime ? day + ' ' + timePart(local.time(), timeSeparator, withSeconds) : day;
}

QString DayName(int day)
{
    static const CountryRow table[] = {
        {"SI", {"Nedelja", "Ponedeljek", "Torek", "Sreda", "Četrtek", "Petek", "Sobota"}},
        {"RS ME", {"Nedelja", "Ponedeljak", "Utorak", "Sreda", "Četvrtak", "Petak", "Subota"}},
        {"BA SR", {"Nedjelja", "Ponedjeljak", "Utorak", "Srijeda", "Četvrtak", "Petak", "Subota"}},
        {"HR", {"Nedjelja", "Ponedjeljak", "Utorak", "Srijda", "Četvrtak", "Petak", "Subota"}},
        {"HU", {"Vasárnap", "Hétfo", "Kedd", "Szerda", "Csütörtök", "Péntek", "Szombat"}},
        {"", {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},
    };
    // QStringList::value gives an empty text outside the list. QDate::dayOfWeek counts Sunday as
    // 7, so its result needs a modulo 7 before it comes here.
    return rowOfCountry(table).texts.value(day);
}

} // namespace qor::Localization
