#pragma once

#include "bench/Measure.h"
#include "platform/value/Value.h"

namespace qor::standin {
class Register;
}

/// A waiter's session at a terminal with its real window. It runs in a process of its own, so that the
/// register's memory and that of earlier sessions is not counted as the terminal's.
namespace qor::bench {

enum class ScreenSet { Tabbed = 0, Single = 1 };

/// Serves the session from this process, and gives its figures: synchronise, addLine, openGroup, openLine and
/// keystroke (medians, in milliseconds), slowestKeystroke, peak, memoryBefore and memoryAfter (megabytes),
/// and framesAtThePinPrompt and framesAtRest (in a second).
Value runSession(const standin::Register &standIn, ScreenSet set, bool savesOrders);

/// The session's side, started with the arguments that runSession gave it. Prints the figures as JSON.
void serveAsSession(const QStringList &arguments, const Effort &effort);

} // namespace qor::bench
