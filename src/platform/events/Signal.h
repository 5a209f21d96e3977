#pragma once

#include "platform/events/Subscription.h"

#include <memory>
#include <vector>

namespace qor {

/// A typed notice from an object that is no QObject. Handlers run in the order in which they connected,
/// and may connect, disconnect or destroy the signal while it is being raised.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal &) = delete;
    Signal &operator=(const Signal &) = delete;

    Subscription connect(Handler handler) const
    {
        auto owned = std::make_shared<Handler>(std::move(handler));
        std::erase_if(m_handlers, [](const auto &entry) { return !entry->handler; });
        const auto entry = m_handlers.emplace_back(std::make_shared<Entry>(Entry{std::move(owned)}));
        return Subscription([weak = std::weak_ptr(entry)] {
            if (const auto alive = weak.lock())
                alive->handler.reset();
        });
    }

    void raise(Args... args) const
    {
        const auto entries = m_handlers;
        for (const auto &entry : entries) {
            if (const auto handler = entry->handler)
                (*handler)(args...);
        }
    }

private:
    struct Entry {
        std::shared_ptr<Handler> handler;
    };
    mutable std::vector<std::shared_ptr<Entry>> m_handlers;
};

} // namespace qor
