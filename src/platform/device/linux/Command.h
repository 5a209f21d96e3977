#pragma once

#include "platform/Result.h"
#include "platform/events/Subscription.h"

#include <QStringList>

#include <optional>

// A command is a program and its arguments. No shell ever sees it.
namespace qor {

struct CommandOutcome {
    Status status; ///< Success is exit code 0.
    std::optional<int> exitCode; ///< None when the program did not start, or crashed.
};

/// What becomes of a running program when its subscription ends.
enum class WhenDropped { RunOn, Stop };

/// Calls the handler once the program has ended, and never before this has returned. A subscription that is
/// detached leaves the handler armed until then.
Subscription runCommand(const QStringList &command, WhenDropped whenDropped,
                        std::function<void(const CommandOutcome &)> handler);

/// For a program that may outlive the app.
void startDetached(const QStringList &command);

} // namespace qor
