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

enum class SessionKind {
    /// synchronise, addLine, openGroup, openLine and keystroke (medians, in milliseconds), slowestKeystroke,
    /// peak and peakAfterSynchronising (megabytes), and framesAtThePinPrompt and framesAtRest (in a second)
    Tapping,
    Saving, ///< memoryBefore and memoryAfter (megabytes)
    /// Against names that are swollen in the first group: slowestTap (milliseconds) over opening it, adding
    /// its articles, opening their line, searching and paying; peak (megabytes).
    Swollen,
    /// Against lists that the terminal may refuse: refused, and peak (megabytes) once the start screen tells
    /// of it or the synchronisation has ended.
    Refused,
    /// The same, then the customer list asked for again, as the customer popup does: refused, refreshed, and
    /// peak (megabytes) once it has come or failed.
    Refreshing,
};

/// Serves the session from this process, and gives its figures.
Value runSession(const standin::Register &standIn, ScreenSet set, SessionKind kind = SessionKind::Tapping);

/// The session's side, started with the arguments that runSession gave it. Prints the figures as JSON.
void serveAsSession(const QStringList &arguments, const Effort &effort);

} // namespace qor::bench
