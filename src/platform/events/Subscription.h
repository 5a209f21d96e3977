#pragma once

#include <functional>
#include <utility>

namespace qor {

/// Keeps a callback armed: a listener, a timer or a wait. Destroying or replacing it disarms the callback,
/// so an object that holds its subscriptions is never called after it has gone.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel)
        : m_cancel(std::move(cancel))
    {
    }
    Subscription(Subscription &&other) noexcept
        : m_cancel(std::exchange(other.m_cancel, nullptr))
    {
    }
    Subscription &operator=(Subscription &&other) noexcept
    {
        const Subscription previous(std::exchange(m_cancel, std::exchange(other.m_cancel, nullptr)));
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel()
    {
        if (const auto cancel = std::exchange(m_cancel, nullptr))
            cancel();
    }

    /// Leaves the callback armed for as long as its source lives.
    void detach() { m_cancel = nullptr; }

private:
    std::function<void()> m_cancel;
};

} // namespace qor
