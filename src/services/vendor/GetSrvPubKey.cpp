/*
 * Posts an empty form on construction and stores the replied key before raising GotKey, so that
 * listeners can read it.
 */
#include "services/vendor/GetSrvPubKey.h"

#include "model/state/AppVars.h"
#include "platform/http/Http.h"

namespace qor {

GetSrvPubKey::GetSrvPubKey()
    : m_loader(http::postForm(AppVars::SysServerPubKey(), {}, std::bind_front(&GetSrvPubKey::onReply, this)))
{
}

void GetSrvPubKey::onReply(const http::Reply &reply)
{
    // The closing line must be present, so a truncated key counts as none.
    const bool holdsKey = reply.ok() && reply.body.contains("-----END PUBLIC KEY-----");
    if (holdsKey)
        AppVars::ServerData.set("pubKey", QString::fromUtf8(reply.body));
    dispatchEvent(Event(holdsKey ? GotKey : GotNoKey));
}

} // namespace qor
