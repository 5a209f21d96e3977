#pragma once

#include <QString>

namespace qor::test {

/// Runs the current test again in a process with a session bus of its own, and passes its verdict on.
/// True in the process that did so, which has nothing left to do; false in the one on that bus.
bool ranOnPrivateBus();

bool isOnBus(const QString &service);

} // namespace qor::test
