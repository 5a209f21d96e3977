#pragma once

#include "platform/events/Subscription.h"
#include "platform/value/Value.h"

#include <optional>

namespace qor {

class PinLogin;
class QORRodod;
class RegisterLink;
class SynchronizationChain;

/// Acts on every reply by the type that the reply itself names, and announces those that screens wait for.
class ReplyDispatcher {
public:
    ReplyDispatcher(QORRodod &app, const RegisterLink &link, SynchronizationChain &chain, PinLogin &login);

private:
    void dispatch(const QString &type, const Value &data);
    /// What the reply's completion event carries, once the reply has had its own effect; nothing for a
    /// type that has no such event.
    std::optional<Value> complete(const QString &type, const Value &data);
    void showPrinterTest(const Value &result) const;

    QORRodod &m_app;
    SynchronizationChain &m_chain;
    PinLogin &m_login;
    Subscription m_replies;
};

} // namespace qor
