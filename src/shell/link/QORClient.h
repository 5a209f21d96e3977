#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Signal.h"
#include "shell/link/QORClientMessage.h"

#include <limits>

namespace qor {

/// Carries one request at a time to the register, each on a connection of its own, and raises what comes of
/// it as a QORClientMessage: always later, never from inside the call that sends. Hold it in a shared_ptr,
/// so that a listener may replace it.
class QORClient : public EventDispatcher, public std::enable_shared_from_this<QORClient> {
public:
    /// Takes the application object's flag, which the end of a connection clears.
    explicit QORClient(bool &synchronizing);
    ~QORClient() override;

    /// Abandons the previous request, and sends this one to the installation record's serverIP.
    void SendToServer(const QString &type, const Value &data = nullptr);
    /// Sends the last request again, if it may be.
    void RetrySendToServer();
    void CloseAndRemoveEventListeners();

    /// Not once it has been answered, nor once any of a request that stores something has been written:
    /// the register may have acted on it.
    bool mayRetry() const;
    /// Whether the last request changes the register's data: a save, an invoice, a cancel, a new customer.
    bool storesSomething() const;
    /// Whether the last request has been written to its connection; a retry starts unwritten again.
    bool isWritten() const { return m_progress != Progress::Unwritten; }

    /// Refuses, as malformed, a reply that would hold more than this (see amf3::Decoder::weight()); it holds
    /// for this request's retries too.
    void setBudget(qsizetype weight);
    /// What the last reply holds, by the same measure.
    qsizetype replyWeight() const { return m_replyWeight; }

    /// Ends the connection as broken.
    void socketError(const QString &description);

    /// {timestamp, type, data}; the timestamp is that of this client's first request.
    Record lastRequest;
    /// The settings screens let the register's address be edited while this is false, as it always is.
    bool trusted = false;

    /// A new request of this type is about to replace the last one. Not raised for a retry.
    Signal<const QString &> aboutToSend;
    /// Bytes of a reply have arrived.
    Signal<> progressed;
    /// The connection has ended without a reply and without an error: the register closed it, or sent
    /// something malformed or oversized.
    Signal<> unanswered;

private:
    struct Connection;
    enum class Progress { Unwritten, Written, Answered };

    void Connect();
    void connectTo(const QString &host);
    void refuseAddress();
    void socketConnected();
    void socketData(const QByteArray &chunk);
    void endAtNextFrame();
    void socketClosed();
    void dropReply(const QString &reason);
    void dropAfterReply(qsizetype size);
    void endWithoutError();
    void recordFailure(const QString &description) const;
    void raise(const QString &type, const Value &data = nullptr);

    static inline qint64 timeConnect = 0; ///< When the last connection began, on the steady clock.

    bool &m_synchronizing;
    Progress m_progress = Progress::Unwritten;
    qsizetype m_budget = std::numeric_limits<qsizetype>::max();
    qsizetype m_replyWeight = 0;
    std::unique_ptr<Connection> m_connection;
};

} // namespace qor
