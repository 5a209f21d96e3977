#pragma once

#include "platform/value/Value.h"

#include <optional>

namespace qor {

/// One UDP datagram of the peer group. On the wire, in this order:
///
///     4 bytes   "QORP"
///     1 byte    the version, 1
///     1 byte    the kind
///     32 bytes  SHA-256 of the group's name in UTF-8
///     16 bytes  the sender's peer id
///     the rest  the envelope as one AMF3 record, for a direct message or a posting; else nothing
struct PeerDatagram {
    enum class Kind : char { Hello = 1, Goodbye, DirectMessage, Posting };

    static constexpr qsizetype GroupKeySize = 32;
    static constexpr qsizetype SenderSize = 16;

    Kind kind;
    QByteArray groupKey;
    QByteArray sender;
    Record envelope;

    static QByteArray keyOf(const QString &groupName);

    /// Nothing when the bytes are malformed or belong to another group. Safe on any input.
    static std::optional<PeerDatagram> parse(const QByteArray &bytes, const QByteArray &groupKey);
    QByteArray toBytes() const;
};

} // namespace qor
