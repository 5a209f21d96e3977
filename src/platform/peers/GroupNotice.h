#pragma once

#include "platform/value/Value.h"

namespace qor {

/// Something that happened in a peer group.
struct GroupNotice {
    enum class Kind { NeighbourConnected, NeighbourDisconnected, DirectMessage, Posting };

    Kind kind;
    QString peerId; ///< The station that came, went or sent.
    Record envelope; ///< Empty but for direct messages and postings.
};

} // namespace qor
