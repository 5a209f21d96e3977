#pragma once

#include <memory>

class QAbstractSocket;

namespace qor {

/// Silences and closes a socket at once but deletes it later, since it is often let go inside its own signal.
void releaseSocket(QAbstractSocket *socket);

struct SocketRelease {
    void operator()(auto *socket) const { releaseSocket(socket); }
};

template <typename Socket>
using SocketPointer = std::unique_ptr<Socket, SocketRelease>;

} // namespace qor
