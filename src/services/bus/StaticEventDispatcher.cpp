/*
 * Static calls are forwarded to one EventDispatcher for the whole process, so a listener added in
 * one place hears what is dispatched in another.
 */
#include "services/bus/StaticEventDispatcher.h"

namespace qor {

EventDispatcher &StaticEventDispatcher::bus()
{
    // Built on first use, so code that runs during static initialisation can already listen.
    static EventDispatcher dispatcher;
    return dispatcher;
}

void StaticEventDispatcher::addEventListener(const QString &type, const Listener &listener, bool useCapture,
                                             int priority, bool weakReference)
{
    bus().addEventListener(type, listener, useCapture, priority, weakReference);
}

void StaticEventDispatcher::removeEventListener(const QString &type, const Listener &listener,
                                                bool useCapture)
{
    bus().removeEventListener(type, listener, useCapture);
}

bool StaticEventDispatcher::hasEventListener(const QString &type)
{
    return bus().hasEventListener(type);
}

void StaticEventDispatcher::dispatchEvent(const Event &event)
{
    bus().dispatchEvent(event);
}

} // namespace qor
