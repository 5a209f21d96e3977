#pragma once

#include "platform/events/EventDispatcher.h"

namespace qor {

namespace http {
struct Reply;
}

/// Fetches the system server's public key into AppVars::ServerData. It starts at once and ends in exactly
/// one of its two events.
class GetSrvPubKey : public EventDispatcher {
public:
    static inline const QString GotKey = QStringLiteral("GOT_PUBKEY");
    static inline const QString GotNoKey = QStringLiteral("GOT_PUBKEY_ERROR");

    GetSrvPubKey();

private:
    void onReply(const http::Reply &reply);

    Subscription m_loader;
};

} // namespace qor
