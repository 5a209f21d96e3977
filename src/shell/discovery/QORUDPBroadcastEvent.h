#pragma once

#include "platform/events/Event.h"
#include "platform/value/Value.h"

namespace qor {

struct QORUDPBroadcastEvent : Event {
    /// On the listener, for every datagram; Data is {data: its bytes, srcAddress}.
    static inline const QString RECEIVED = QStringLiteral("QORUDPBroadcastEvent.Received");
    /// On the bus, when a register has made itself known; Data is {ip}.
    static inline const QString RAVOZU_HELLO = QStringLiteral("QORUDPBroadcastEvent.RAVOZU_hello");
    /// On the bus, when the register first answers and at the end of every synchronisation.
    static inline const QString RAVOZU_CONNECTED_OK =
        QStringLiteral("QORUDPBroadcastEvent.RAVOZU_connected_ok");

    explicit QORUDPBroadcastEvent(QString type, Value data = nullptr, bool bubbles = false,
                                  bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
        , Data(std::move(data))
    {
    }

    Value Data;
};

} // namespace qor
