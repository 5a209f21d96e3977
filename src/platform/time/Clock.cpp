#include "platform/time/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace qor {
namespace {

Subscription startTimer(Milliseconds delay, Clock::Callback callback)
{
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, callback = std::move(callback)] {
        timer->deleteLater();
        callback();
    });
    timer->start(delay);
    return Subscription([timer = QPointer(timer)] {
        if (timer && timer->isActive())
            delete timer;
    });
}

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Milliseconds steady() const override
    {
        // The monotonic clock on which the event loop's timers run as well.
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }
    Subscription after(Milliseconds delay, Callback callback) override
    {
        return startTimer(delay, std::move(callback));
    }
};

struct Repetition {
    Clock &clock;
    Milliseconds interval;
    Clock::Callback callback;
    Subscription next;
};

void scheduleNext(const std::shared_ptr<Repetition> &repetition)
{
    repetition->next = repetition->clock.after(repetition->interval, [weak = std::weak_ptr(repetition)] {
        if (const auto alive = weak.lock()) {
            scheduleNext(alive);
            alive->callback();
        }
    });
}

Clock *replacement = nullptr;

} // namespace

Subscription Clock::every(Milliseconds interval, Callback callback)
{
    const auto repetition =
        std::make_shared<Repetition>(Repetition{*this, interval, std::move(callback), {}});
    scheduleNext(repetition);
    return Subscription([repetition] { repetition->next.cancel(); });
}

Subscription Clock::nextFrame(Callback callback)
{
    return startTimer(Milliseconds(0), std::move(callback));
}

Clock &Clock::current()
{
    static SystemClock system;
    return replacement ? *replacement : system;
}

void Clock::setCurrent(Clock *clock)
{
    replacement = clock;
}

} // namespace qor
