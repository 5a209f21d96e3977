#pragma once

#include "platform/events/Event.h"
#include "platform/value/Value.h"

namespace qor {

/// What a register client raises on itself.
struct QORClientMessage : Event {
    /// The connection failed to open, or broke; data describes the error, or is null for an unusable address.
    static inline const QString Error = QStringLiteral("QORServer.ERROR");
    /// The register closed the connection.
    static inline const QString NotConnected = QStringLiteral("QORServer.OFFLINE");
    /// Never raised.
    static inline const QString Connected = QStringLiteral("QORServer.ONLINE");
    /// A value has arrived whole; data is the reply envelope.
    static inline const QString Data = QStringLiteral("QORServer.DATA");

    explicit QORClientMessage(QString type, Value data = nullptr)
        : Event(std::move(type))
        , data(std::move(data))
    {
    }

    Value data;
};

} // namespace qor
