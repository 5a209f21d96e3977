/*
 * Puts the status text together from two clocks: the wall clock gives the time shown, the steady
 * one the running time.
 */
#include "ordering/settings/StatusLine.h"

#include "model/formats/Localization.h"
#include "model/functions/Texts.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "services/package/AppInfo.h"
#include "shell/QORRodod.h"

namespace qor::ordering {
namespace {

QString toTheSecond(const QDateTime &moment)
{
    return Localization::LocalDate(moment, true, true, ":", true);
}

} // namespace

QString statusLine(const QORRodod &app, const QString &gap)
{
    const QDateTime now = Clock::current().now();
    // Setting the device's time does not change how long the terminal has run.
    const auto running =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::current().steady() - app.startedAt);
    // The cast to seconds cuts fractions off, so 59.9 seconds read as 59.
    const QString seconds = QString::number(running.count());
    const QString megabytes = AppFunctions::BytesTo(double(Device::current().memoryInUse()), "m");
    // One call fills all six places in a single pass, so a "%1" inside the gap or the version
    // stays as it is and is not filled in turn.
    return QStringLiteral("%1\nLast Synchronization: %2\nRunning for %3 sec.%4RAM: %5 MB [ver.%6]")
        .arg(toTheSecond(now), toTheSecond(app.LastSyncTime), seconds, gap, megabytes,
             AppVars::getAppInfo()["version"].toString());
}

} // namespace qor::ordering
