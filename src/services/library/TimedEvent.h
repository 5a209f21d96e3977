#pragma once

#include "services/bus/StaticEventDispatcher.h"

namespace qor {

/// Delivers the event on the bus four frames from now.
void dispatchTimedEvent(std::shared_ptr<const Event> event);

} // namespace qor
