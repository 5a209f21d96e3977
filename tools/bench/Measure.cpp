/*
 * Supplies the benchmarks with their clock, their median and the memory figures of a process, the
 * latter read from its status file under /proc and therefore on Linux only.
 */
#include "bench/Measure.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace qor::bench {
namespace {

// A line such as "VmHWM:   20480 kB" is reduced to single blanks, its second word is taken, and
// 20480 / 1024 gives 20 megabytes.
double statusMegabytes(qint64 processId, const QByteArray &field)
{
    QFile status(QString("/proc/%1/status").arg(processId));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.simplified().split(' ').value(1).toDouble() / 1024;
    }
    throw std::runtime_error("The process's memory cannot be read");
}

} // namespace

double millisecondsOf(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Sorts its own copy, so the caller's order is kept. An even count gives the upper of the two
// middle values, so 1, 2, 3, 4 gives 3, and no samples at all make at() throw.
double median(Samples samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

double peakMemory(qint64 processId)
{
    return statusMegabytes(processId, "VmHWM:");
}

double presentMemory(qint64 processId)
{
    return statusMegabytes(processId, "VmRSS:");
}

} // namespace qor::bench
