#pragma once

#include "bench/Measure.h"

namespace qor::bench {

struct LaunchFigures {
    double terminal; ///< Milliseconds from starting the process to its first frame.
    double bareWindow;
    double bareWindowMemory;
};

/// Starts the real terminal and the bare window by turns.
LaunchFigures measureLaunch(const Effort &effort);

} // namespace qor::bench
