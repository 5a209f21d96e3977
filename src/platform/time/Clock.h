#pragma once

#include "platform/events/Subscription.h"

#include <QDateTime>

#include <chrono>

namespace qor {

using Milliseconds = std::chrono::milliseconds;

/// The source of time and of every delay. Tests put a ManualClock in its place instead of sleeping.
///
/// There are two readings. The wall clock tells the date and the time of day, and jumps whenever the device's
/// time is set. The steady reading only runs on, at the pace of real time, from an arbitrary moment: how long
/// something has taken, or how long ago it was, is measured by it, so that setting the wall clock neither
/// ends a wait early nor makes it last for as long as the clock went back. The delays below are steady too.
class Clock {
public:
    using Callback = std::function<void()>;

    virtual ~Clock() = default;

    /// The wall clock.
    virtual QDateTime now() const = 0;
    /// The steady reading; only its differences mean something.
    virtual Milliseconds steady() const = 0;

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
