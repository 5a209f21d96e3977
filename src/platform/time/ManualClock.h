#pragma once

#include "platform/time/Clock.h"

#include <map>
#include <memory>

namespace qor {

/// A clock that stands still until it is moved. It is the current clock for as long as it lives.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2025, 12, 24), QTime(18, 5)));
    ~ManualClock() override;
    Q_DISABLE_COPY_MOVE(ManualClock)

    QDateTime now() const override { return m_now; }
    Milliseconds steady() const override { return m_steady; }
    Subscription after(Milliseconds delay, Callback callback) override;

    /// Time runs on by a span, on the wall clock and the steady reading alike, running each callback that
    /// falls due at its own moment. A negative span throws std::invalid_argument, and nothing moves.
    void advance(Milliseconds span);
    /// The wall clock is set, as the device's time may be at any moment, forward or back. The steady reading
    /// and the delays stand still.
    void setWallClock(const QDateTime &wall) { m_now = wall; }

private:
    /// When it is due on the steady reading, then the order of asking.
    using Key = std::pair<Milliseconds, quint64>;
    using Timers = std::map<Key, Callback>;

    QDateTime m_now;
    Milliseconds m_steady{0};
    quint64 m_serial = 0;
    std::shared_ptr<Timers> m_timers = std::make_shared<Timers>();
};

} // namespace qor
