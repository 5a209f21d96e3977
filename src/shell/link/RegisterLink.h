#pragma once

#include "platform/events/Signal.h"
#include "platform/value/Value.h"

namespace qor {

class QORClient;
class QORRodod;
enum class RequestFailure;

/// Keeps the application object's register client: replaces it, retries what fails, and knows which request
/// is still due a reply.
class RegisterLink {
public:
    explicit RegisterLink(QORRodod &app);

    void POSClientNew();
    /// Sends on a fresh client.
    void send(const QString &type, const Value &data = nullptr);

    bool awaitsReply() const { return !m_awaited.isEmpty(); }
    bool awaitsStoringReply() const;

    /// A reply that is fit to be acted on: its type and its data record.
    Signal<const QString &, const Value &> replied;
    /// "Connection.ERROR" has been announced, and none of its listeners has sent anything.
    Signal<> gaveUp;
    /// The request will get no usable reply, for that or any other reason.
    Signal<> failed;
    /// A request of this type is about to be written, on the current client.
    Signal<const QString &> sending;
    /// Bytes of a reply have arrived.
    Signal<> progressed;
    /// A request of this type, which stores something, has reached the register and will get no usable
    /// reply: whether the register has acted on it is unknown. Raised just before failed.
    Signal<const QString &> leftInDoubt;

private:
    void listenTo(QORClient &client);
    void awaitReplyTo(const QString &type);
    void abandonRequest();
    void _serverData(const Value &envelope);
    void answeredOtherwise(const QString &type);
    /// Logs why the reply is not acted on, and ends the request as one that got no usable reply.
    void refuse(const QString &reason);
    void _offline(const Value &error);
    void giveUp(const Value &error);
    void fail(RequestFailure failure);

    QORRodod &m_app;
    int POSClientretry = 0;
    QString m_awaited; ///< The type of the request whose reply is due.
    bool m_lost = false; ///< That reply will not come.
    std::vector<Subscription> m_listening;
};

} // namespace qor
