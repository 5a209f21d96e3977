/*
 * Runs a timer from press to release: if it expires first, the press counts as long.
 */
#include "components/buttons/LongPress.h"

#include "platform/time/Clock.h"

namespace qor {

void LongPress::start()
{
    setFired(false);
    m_timer = Clock::current().after(Milliseconds(LONG_PRESS_THRESHOLD), [this] {
        setFired(true);
        emit triggered();
    });
}

void LongPress::stop()
{
    // Leaves fired as it is, so the release can still tell which kind of press has ended.
    m_timer.cancel();
}

void LongPress::setFired(bool fired)
{
    if (std::exchange(m_fired, fired) != fired)
        emit firedChanged();
}

} // namespace qor
