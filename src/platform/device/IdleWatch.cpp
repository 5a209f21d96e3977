/*
 * Watches the input events that reach the application and reports changes between idle and active.
 * Input restarts a timer; when the timer runs out, the user counts as idle.
 */
#include "platform/device/IdleWatch.h"

#include <QCoreApplication>
#include <QEvent>

namespace qor {
namespace {

class IdleWatch final : public QObject {
public:
    IdleWatch(Milliseconds threshold, std::function<void(bool)> handler)
        : m_threshold(threshold)
        , m_handler(std::move(handler))
    {
        QCoreApplication::instance()->installEventFilter(this);
        restart();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->isInputEvent()) {
            restart();
            setIdle(false);
        }
        // The event goes on to its receiver.
        return false;
    }

private:
    void restart()
    {
        m_timer = Clock::current().after(m_threshold, [this] { setIdle(true); });
    }

    void setIdle(bool idle)
    {
        // Only a change is reported, so a stream of pointer movements does not call the handler
        // each time.
        if (std::exchange(m_idle, idle) == idle)
            return;
        const auto handler = m_handler; // It may end the watch.
        handler(idle);
    }

    Milliseconds m_threshold;
    std::function<void(bool)> m_handler;
    Subscription m_timer;
    bool m_idle = false;
};

} // namespace

Subscription watchUserInput(Milliseconds threshold, std::function<void(bool idle)> handler)
{
    // The empty function is there to own the watch.
    return Subscription([watch = std::make_shared<IdleWatch>(threshold, std::move(handler))] {});
}

} // namespace qor
