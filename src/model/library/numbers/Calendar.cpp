#include "model/library/numbers/Calendar.h"

#include "model/functions/Dates.h"
#include "model/functions/Texts.h"
#include "model/library/country/CalendarWords.h"
#include "model/state/AppVars.h"
#include "platform/time/Clock.h"

namespace qor::AppFunctions {
namespace {

constexpr qint64 Minute = 60;
constexpr qint64 Hour = 60 * Minute;
constexpr qint64 Day = 24 * Hour;
constexpr qint64 Month = 30 * Day;
constexpr qint64 Year = 365 * Day;

/// Takes the whole units out of the seconds.
qint64 take(qint64 &seconds, qint64 unit)
{
    return std::exchange(seconds, seconds % unit) / unit;
}

QDateTime localTime(QDate day, int hours, int minutes)
{
    return {day, QTime(hours, minutes)};
}

} // namespace

qint64 StrToTime(const QString &text)
{
    constexpr qsizetype FractionAt = 19;
    const QDateTime date = StrToDate(text.indexOf('.') == FractionAt ? text.first(FractionAt) : text);
    return date.isValid() ? date.toSecsSinceEpoch() : 0;
}

QString DateFormat(const QDateTime &date, const Text &pattern, bool utc)
{
    const QDateTime shown = utc ? date.toUTC() : date.toLocalTime();
    return shown.toString(pattern.isAbsent() ? "yyyy-MM-dd HH:mm:ss" : pattern.str());
}

QString Time(bool withSeconds)
{
    return DateFormat(Clock::current().now(), withSeconds ? "HH:mm:ss" : "HH:mm");
}

QString GetTimeDifference(const QDateTime &from, const QDateTime &to)
{
    const Value &words = Localization::TimePassedText()[AppVars::CurrentLocale];
    if (words.isAbsent())
        return {};

    qint64 seconds = qAbs(from.msecsTo(to)) / 1000;
    QStringList parts;
    for (const auto &[key, unit] : {std::pair{"years", Year}, {"months", Month}, {"days", Day}}) {
        if (const qint64 count = take(seconds, unit))
            parts.append(words[key].toString() + ':' + QString::number(count));
    }
    for (const auto &[key, unit] : {std::pair{"hours", Hour}, {"minutes", Minute}})
        parts.append(words[key].toString() + ':' + Lpad(take(seconds, unit)));
    return parts.join(", ");
}

QDateTime DateMonthStart(const QString &text, int hours, int minutes)
{
    // Counted in calendar days: whole days of milliseconds would miss by an hour across a clock change.
    const QDate day = QDateTime::fromSecsSinceEpoch(StrToTime(text)).date();
    return localTime(day.addDays(1 - day.day()), hours, minutes);
}

QDateTime ConclusionDateTime(const QDateTime &date, int hours, int minutes)
{
    return localTime(date.toLocalTime().date(), hours, minutes);
}

} // namespace qor::AppFunctions
