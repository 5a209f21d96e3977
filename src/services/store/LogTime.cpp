/*
 * Formats the clock's time in English with its UTC offset.
 */
#include "services/store/LogTime.h"

#include "platform/time/Clock.h"

#include <QLocale>

namespace qor {

QString logTime()
{
    const QDateTime now = Clock::current().now();
    const int offset = now.offsetFromUtc() / 60;
    // An offset of -210 minutes gives GMT-0330; the sign is written apart from the digits.
    const QString zone =
        QString::asprintf(" GMT%c%02d%02d ", offset < 0 ? '-' : '+', qAbs(offset) / 60, qAbs(offset) % 60);
    return QLocale::c().toString(now, u"ddd MMM d HH:mm:ss") + zone + QString::number(now.date().year());
}

} // namespace qor
