#pragma once

#include "platform/time/Clock.h"

namespace qor {

/// Tells when the app has had no touch, key or pointer movement for the threshold, and when it has again.
Subscription watchUserInput(Milliseconds threshold, std::function<void(bool idle)> handler);

} // namespace qor
