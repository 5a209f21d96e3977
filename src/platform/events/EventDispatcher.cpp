#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace qor {

void EventDispatcher::addEventListener(const QString &type, const Listener &listener, bool useCapture,
                                       int priority, bool weakReference)
{
    std::erase_if(m_entries, [](const Entry &entry) { return entry.listener.expired(); });
    if (find(type, listener, useCapture) != m_entries.end())
        return;

    const auto place = std::find_if(m_entries.begin(), m_entries.end(),
                                    [priority](const Entry &entry) { return entry.priority < priority; });
    m_entries.insert(place, {type, listener, weakReference ? nullptr : listener, useCapture, priority});
}

void EventDispatcher::removeEventListener(const QString &type, const Listener &listener, bool useCapture)
{
    if (const auto entry = find(type, listener, useCapture); entry != m_entries.end())
        m_entries.erase(entry);
}

bool EventDispatcher::hasEventListener(const QString &type) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry &entry) { return entry.type == type && !entry.listener.expired(); });
}

void EventDispatcher::dispatchEvent(const Event &event)
{
    event.target = this;
    event.currentTarget = this;

    // Handlers may subscribe, unsubscribe or destroy this dispatcher, so deliver from a copy.
    Entries due;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(due),
                 [&](const Entry &entry) { return entry.type == event.type && !entry.useCapture; });
    for (const Entry &entry : due) {
        if (const Listener listener = entry.listener.lock())
            (*listener)(event);
    }
}

Subscription EventDispatcher::subscribe(const QString &type, Listener listener)
{
    // Through the relay, a subscription that ends in the middle of a delivery is silenced at once.
    const auto target = std::make_shared<Listener>(std::move(listener));
    const Listener relay = makeListener([target](const Event &event) {
        if (const Listener current = *target)
            (*current)(event);
    });
    addEventListener(type, relay);
    return Subscription(
        [this, type, target, weakRelay = std::weak_ptr(relay), alive = std::weak_ptr(m_alive)] {
            target->reset();
            if (const Listener relay = weakRelay.lock(); relay && !alive.expired())
                removeEventListener(type, relay);
        });
}

EventDispatcher::Entries::iterator EventDispatcher::find(const QString &type, const Listener &listener,
                                                         bool useCapture)
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &entry) {
        return entry.type == type && entry.useCapture == useCapture && entry.listener.lock() == listener;
    });
}

} // namespace qor
