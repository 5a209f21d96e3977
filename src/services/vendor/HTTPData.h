#pragma once

#include "platform/value/Value.h"
#include "services/vendor/GetSrvPubKey.h"

namespace qor {

/// One encrypted request to the vendor's system server: it fetches the server's public key, posts the
/// payload under the request key and that key under the public one, and dispatches `replyEvent` on itself
/// however it has ended. Destroying it abandons the request.
class HTTPData : public EventDispatcher {
public:
    static inline const QString NoCheckback = QStringLiteral("POST_NO_CHECKBACK");
    static inline const QString DoCheckback = QStringLiteral("POST_DO_CHECKBACK");

    enum class Format { Text, Binary };

    struct Request {
        QString url;
        QString payload;
        QString requestKey;
        QString replyEvent = NoCheckback; ///< With NoCheckback nothing is dispatched.
        Format format = Format::Text;
        QString appName; ///< For the log.
    };

    /// Starts at once.
    explicit HTTPData(Request request);

    /// For a request whose end nobody waits for: it keeps itself alive until it has ended.
    static void send(Request request);

    /// "a=1&b" gives {a: "1", b: absent}. Nothing is percent-decoded.
    static Record parseQuery(const QString &text);

    /// The reply's bytes, or for Format::Text its parseQuery. Null until then, and after a failure.
    Value response = nullptr;

private:
    void post();
    void end(const Value &reply);
    Value read(const QByteArray &body) const;
    void logError(const QString &what) const;

    Request m_request;
    GetSrvPubKey m_keyFetch;
    Subscription m_gotKey;
    Subscription m_gotNoKey;
    Subscription m_post;
    std::function<void()> m_release; ///< Set for a request that owns itself.
};

} // namespace qor
