/*
 * Counts frames down by scheduling itself again on each next frame; the callback shares ownership
 * of the event, which therefore lives until it is dispatched at zero.
 */
#include "services/library/TimedEvent.h"

#include "platform/time/Clock.h"

namespace qor {

namespace {

constexpr int FramesToWait = 4;

void dispatchAfter(int frames, std::shared_ptr<const Event> event)
{
    if (frames == 0)
        return StaticEventDispatcher::dispatchEvent(*event);
    Clock::nextFrame([frames, event = std::move(event)] { dispatchAfter(frames - 1, event); }).detach();
}

} // namespace

void dispatchTimedEvent(std::shared_ptr<const Event> event)
{
    dispatchAfter(FramesToWait, std::move(event));
}

} // namespace qor
