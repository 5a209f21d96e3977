/*
 * Drives the Qt event loop by hand, either until a condition holds or for five rounds.
 */
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace qor::test {
namespace {

void runLoopOnce()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions waiting, so objects given to deleteLater() go only
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool eventually(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(100);
        runLoopOnce();
    }
    return true;
}

void settle()
{
    for (int round = 0; round < 5; ++round)
        runLoopOnce();
}

} // namespace qor::test
