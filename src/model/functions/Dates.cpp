/*
 * Reads and writes timestamps as text, with local time on both sides. StrToDate takes the parts
 * from matchDate and lets QDate and QTime judge their ranges, so the pattern checks only the form.
 * What ToSqlDate writes has a form that StrToDate reads.
 */
#include "model/functions/Dates.h"

#include "platform/time/Clock.h"

#include <QRegularExpression>

namespace qor::AppFunctions {

namespace {

QDateTime nowToTheSecond()
{
    const QDateTime now = Clock::current().now();
    // The text form has whole seconds, so a current time without milliseconds survives being
    // written and read back.
    return now.addMSecs(-now.time().msec());
}

QRegularExpressionMatch matchDate(const QString &text)
{
    // A time is optional as a whole, and a "Z" or an offset is accepted only behind one.
    static const QRegularExpression form(
        R"(^(?<year>\d{1,4})[-/.](?<month>\d\d?)[-/.](?<day>\d\d?))"
        R"((?:[ T](?<hour>\d\d?):(?<minute>\d\d)(?::(?<second>\d\d)(?:\.\d*)?)?)"
        R"((?:Z|(?<sign>[+-])(?<offsetHours>\d\d):?(?<offsetMinutes>\d\d)?)?)?$)");
    return form.match(text);
}

} // namespace

QDateTime StrToDate(const QString &text)
{
    if (text.isEmpty())
        return nowToTheSecond();

    const QRegularExpressionMatch match = matchDate(text);
    // A group that took no part is empty and counts as 0. A date alone thus means midnight, and an
    // unmatched text yields month 0, which the validity check below rejects.
    const auto field = [&](QStringView name) { return match.captured(name).toInt(); };
    const QDate date(field(u"year"), field(u"month"), field(u"day"));
    const QTime time(field(u"hour"), field(u"minute"), field(u"second"));
    if (!date.isValid() || !time.isValid())
        return {};

    const QString sign = match.captured(u"sign");
    if (sign.isEmpty())
        return {date, time};
    // In seconds: "+02:30" gives (2 * 60 + 30) * 60 = 9000.
    const int offset = (field(u"offsetHours") * 60 + field(u"offsetMinutes")) * 60;
    return QDateTime(date, time, Qt::OffsetFromUTC, sign == u"-" ? -offset : offset).toLocalTime();
}

QString ToSqlDate(const QDateTime &date)
{
    const QDateTime local = date.toLocalTime();
    // The year is written without padding, where "yyyy" would fill it up to four digits; matchDate
    // accepts one to four.
    return QString::number(local.date().year()) + local.toString(u"-MM-dd HH:mm:ss");
}

} // namespace qor::AppFunctions
