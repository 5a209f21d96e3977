#pragma once

#include <functional>
#include <vector>

#include <QtGlobal>

namespace qor::bench {

using Samples = std::vector<double>;

/// How much of everything one run does.
struct Effort {
    int launches = 11;
    int rounds = 21;
    int synchronisations = 5;
    int ordersBefore = 100; ///< Saved before the first look at the memory.
    int ordersAfter = 1000;
    int venueDivisor = 1; ///< Shrinks the large venue.

    /// Just enough to show that the benchmark runs; its figures mean nothing.
    static Effort quick() { return {1, 1, 1, 1, 2, 20}; }
};

double millisecondsOf(const std::function<void()> &action);
double median(Samples samples);

/// In megabytes, as the kernel counts the resident memory of a process.
double peakMemory(qint64 processId);
double presentMemory(qint64 processId);

} // namespace qor::bench
