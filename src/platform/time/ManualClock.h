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
    Subscription after(Milliseconds delay, Callback callback) override;

    /// Moves on, running each callback that falls due at its own moment.
    void advance(Milliseconds span);

private:
    using Key = std::pair<qint64, quint64>; ///< When it is due, then the order of asking.
    using Timers = std::map<Key, Callback>;

    QDateTime m_now;
    quint64 m_serial = 0;
    std::shared_ptr<Timers> m_timers = std::make_shared<Timers>();
};

} // namespace qor
