#include "platform/time/ManualClock.h"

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
    const Key key{m_now.toMSecsSinceEpoch() + delay.count(), m_serial++};
    m_timers->emplace(key, std::move(callback));
    return Subscription([key, timers = std::weak_ptr(m_timers)] {
        if (const auto alive = timers.lock())
            const auto dropped = alive->extract(key);
    });
}

void ManualClock::advance(Milliseconds span)
{
    const qint64 end = m_now.toMSecsSinceEpoch() + span.count();
    while (!m_timers->empty() && m_timers->begin()->first.first <= end) {
        const auto timer = m_timers->extract(m_timers->begin());
        m_now = QDateTime::fromMSecsSinceEpoch(timer.key().first);
        timer.mapped()();
    }
    m_now = QDateTime::fromMSecsSinceEpoch(end);
}

} // namespace qor
