#pragma once

#include "platform/events/Event.h"
#include "platform/value/Value.h"

namespace qor {

/// An event of the bus, with whatever it has to tell.
struct StaticEvent : Event {
    explicit StaticEvent(QString type, Value data = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
        , Data(std::move(data))
    {
    }

    Value Data;
};

} // namespace qor
