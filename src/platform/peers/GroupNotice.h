#pragma once

#include "platform/peers/PeerAddress.h"
#include "platform/value/Value.h"

namespace qor {

/// Something that happened in a peer group.
struct GroupNotice {
    enum class Kind { NeighbourConnected, NeighbourDisconnected, DirectMessage, Posting };

    Kind kind;
    QString peerId; ///< The station that came, went or sent.
    Record envelope; ///< Empty but for direct messages and postings.
    PeerAddress from; ///< Whence the datagram came; unset for a neighbour that has gone.
};

} // namespace qor
