#pragma once

#include <QHostAddress>

namespace qor {

/// Where a station's datagrams come from, and where it is reached directly.
struct PeerAddress {
    QHostAddress host;
    quint16 port = 0;

    bool operator==(const PeerAddress &) const = default;
};

} // namespace qor
