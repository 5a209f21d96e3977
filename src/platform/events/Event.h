#pragma once

#include <QString>

namespace qor {

class EventDispatcher;

/// A named notice. Subclasses add what it carries.
struct Event {
    explicit Event(QString type, bool bubbles = false, bool cancelable = false)
        : type(std::move(type))
        , bubbles(bubbles)
        , cancelable(cancelable)
    {
    }
    Event(const Event &) = default;
    Event &operator=(const Event &) = default;
    virtual ~Event() = default;

    QString type;
    bool bubbles;
    bool cancelable;
    /// Set by the dispatcher that delivers the event.
    mutable EventDispatcher *target = nullptr;
    mutable EventDispatcher *currentTarget = nullptr;
};

} // namespace qor
