#pragma once

#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

#include <memory>
#include <vector>

namespace qor {

/// A handler with an identity, so that it can be told apart from others and removed again.
using Listener = std::shared_ptr<const std::function<void(const Event &)>>;

/// A listener for events of class E; it passes over events of another class.
template <typename E = Event, typename Handler>
Listener makeListener(Handler handler)
{
    return std::make_shared<const std::function<void(const Event &)>>([handler](const Event &event) {
        if (const auto *typed = dynamic_cast<const E *>(&event))
            handler(*typed);
    });
}

/// Delivers events by name, synchronously: higher priority first, else in the order of subscription.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher &) = delete;
    EventDispatcher &operator=(const EventDispatcher &) = delete;
    virtual ~EventDispatcher() = default;

    /// The everyday way to listen: the handler is called until the subscription ends, and never after.
    template <typename E = Event, typename Handler>
    Subscription on(const QString &type, Handler handler)
    {
        return subscribe(type, makeListener<E>(std::move(handler)));
    }

    /// Adding a listener twice adds nothing. A weak subscription ends with the listener's last owner.
    /// There is no capture phase, so a capturing listener is never called.
    void addEventListener(const QString &type, const Listener &listener, bool useCapture = false,
                          int priority = 0, bool weakReference = false);
    /// A listener that is removed during a delivery is still called for that event.
    void removeEventListener(const QString &type, const Listener &listener, bool useCapture = false);
    bool hasEventListener(const QString &type) const;

    void dispatchEvent(const Event &event);

private:
    struct Entry {
        QString type;
        std::weak_ptr<Listener::element_type> listener;
        Listener keptAlive;
        bool useCapture;
        int priority;
    };
    using Entries = std::vector<Entry>;

    Subscription subscribe(const QString &type, Listener listener);
    Entries::iterator find(const QString &type, const Listener &listener, bool useCapture);

    Entries m_entries;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(); ///< A subscription may outlive the dispatcher.
};

} // namespace qor
