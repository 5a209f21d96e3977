#include "platform/time/ManualClock.h"

#include <stdexcept>

namespace qor {

ManualClock::ManualClock(QDateTime start)
    : m_now(std::move(start))
{
    setCurrent(this);
}

ManualClock::~ManualClock()
{
    setCurrent(nullptr);
}

Subscription ManualClock::after(Milliseconds delay, Callback callback)
{
    const Key key{m_steady + delay, m_serial++};
    m_timers->emplace(key, std::move(callback));
    return Subscription([key, timers = std::weak_ptr(m_timers)] {
        if (const auto alive = timers.lock())
            const auto dropped = alive->extract(key);
    });
}

void ManualClock::advance(Milliseconds span)
{
    // Time that ran back would be a fault of the caller that no test may pass over, in any build.
    if (span < Milliseconds())
        throw std::invalid_argument("ManualClock::advance: time cannot run back by "
                                    + std::to_string(-span.count()) + " ms");
    const Milliseconds end = m_steady + span;
    const auto runTo = [this](Milliseconds moment) {
        m_now = QDateTime::fromMSecsSinceEpoch(m_now.toMSecsSinceEpoch() + (moment - m_steady).count());
        m_steady = moment;
    };
    while (!m_timers->empty() && m_timers->begin()->first.first <= end) {
        const auto timer = m_timers->extract(m_timers->begin());
        runTo(std::max(timer.key().first, m_steady));
        timer.mapped()();
    }
    runTo(end);
}

} // namespace qor
