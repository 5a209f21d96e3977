#pragma once

#include <functional>

namespace qor::test {

/// Runs the event loop until the condition holds; false when it has not within 20 seconds.
[[nodiscard]] bool eventually(const std::function<bool()> &condition);

/// Runs what is already waiting in the event loop, and what that causes at once.
void settle();

} // namespace qor::test
