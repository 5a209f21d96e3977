#pragma once

#include "platform/events/Subscription.h"

#include <QDateTime>

#include <chrono>

namespace qor {

using Milliseconds = std::chrono::milliseconds;

/// The source of time and of every delay. Tests put a ManualClock in its place instead of sleeping.
class Clock {
public:
    using Callback = std::function<void()>;

    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;

    /// Calls back once after the delay, unless the subscription has ended by then.
    virtual Subscription after(Milliseconds delay, Callback callback) = 0;

    /// Calls back at every interval until the subscription ends.
    Subscription every(Milliseconds interval, Callback callback);

    /// Calls back once the running handler has returned to the event loop, whatever the time.
    static Subscription nextFrame(Callback callback);

    /// The system's clock, unless another has been put in its place.
    static Clock &current();

protected:
    /// Null brings the system's clock back.
    static void setCurrent(Clock *clock);
};

} // namespace qor
