#pragma once

#include "platform/events/EventDispatcher.h"
#include "services/bus/StaticEvent.h"

namespace qor {

/// The event bus, on which the application object tells the screens what the register answered.
/// Delivery is synchronous and follows the rules of EventDispatcher.
class StaticEventDispatcher {
public:
    StaticEventDispatcher() = delete;

    /// The everyday way to listen: the handler is called until the subscription ends, and never after.
    template <typename E = StaticEvent, typename Handler>
    static Subscription on(const QString &type, Handler handler)
    {
        return bus().on<E>(type, std::move(handler));
    }

    static void addEventListener(const QString &type, const Listener &listener, bool useCapture = false,
                                 int priority = 0, bool weakReference = false);
    static void removeEventListener(const QString &type, const Listener &listener, bool useCapture = false);
    static bool hasEventListener(const QString &type);
    static void dispatchEvent(const Event &event);

private:
    static EventDispatcher &bus();
};

} // namespace qor
