#pragma once

#include "platform/events/Event.h"
#include "platform/value/Value.h"

namespace qor {

/// News of the peer group, raised on the application object.
struct LocalNetEvent : Event {
    /// data: the number of stations in the group, this one included.
    static inline const QString OnGroupStatus = QStringLiteral("LOCALNET.onGroupStatus");
    /// data: the id of the finished-order message that has just been kept.
    static inline const QString OnNewMessageForMe = QStringLiteral("LOCALNET.onNewMessageForMe");

    LocalNetEvent(QString type, Value data, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
        , data(std::move(data))
    {
    }

    LocalNetEvent clone() const { return {type, data, bubbles, cancelable}; }

    Value data;
};

} // namespace qor
