#pragma once

#include "platform/time/Clock.h"
#include "platform/value/Value.h"

#include <optional>

namespace qor {
class QORRodod;
enum class RequestFailure;
} // namespace qor

namespace qor::ordering {

struct Request {
    enum class Client { Fresh, Current };

    QString type;
    Value data = nullptr;
    Client client = Client::Fresh;
};

/// The data of the completion event; empty when the request got none, and then `failure` says why.
struct Reply : std::optional<Value> {
    using std::optional<Value>::optional;
    static Reply none(RequestFailure why)
    {
        Reply reply;
        reply.failure = why;
        return reply;
    }

    RequestFailure failure{};
};

/// Sends a request and calls back at most once, and never with another request's reply. There is no call when
/// the register stays silent or a later request replaces this one. Ending the subscription ends the wait.
/// A request that holds a number that is not finite is not sent: the waiter is told (see checkWritable), and
/// there is no call.
Subscription ask(QORRodod &app, const Request &request, std::function<void(const Reply &)> handler);

/// As ask, and it also calls back without a reply when the link ends the request without its completion, on
/// a reply that it could not read, that said the register could not serve it, or that answered another
/// request. Nothing of a read is left in doubt, so the caller may simply say so; a caller that stores
/// something and tells the waiter itself reads the failure.
Subscription fetch(QORRodod &app, const Request &request, std::function<void(const Reply &)> handler);

/// The waiting half of ask, for what has just been sent in another way and ends in that bus event.
Subscription awaitOutcome(QORRodod &app, const QString &completion,
                          std::function<void(const Reply &)> handler);
/// The waiting half of fetch: it also calls back without a reply when a request fails as fetch says.
Subscription awaitUsableOutcome(QORRodod &app, const QString &completion,
                                std::function<void(const Reply &)> handler);

/// For a save or payment tapped while the register still owes the reply to the last save or payment, whose
/// wait the waiter tapped away once it had been silent: sent, the new request gives up that reply, and the
/// register may have carried the last one out. The first such tap tells the waiter so and is not taken; the
/// next one is.
bool mayGiveUpTheReplyDue(QORRodod &app);

/// How long a silent register is waited for: as long as the wait overlay holds the waiter.
inline constexpr Milliseconds patience(8000);

/// For a step that sends a request, and would thereby lose the reply to a save, payment or cancel that is
/// still due. Takes it when that request has ended or the limit has passed; at once where none is due.
Subscription afterStoring(QORRodod &app, std::function<void()> step, Milliseconds limit = patience);

/// Opens the wait overlay under the title that names the register.
void showWait(QORRodod &app, const QString &text = {});

/// Whether a reply's error code is the given one.
bool hasError(const Value &replyData, int code);

/// Tells the waiter that the register no longer holds the order as the terminal knew it.
void alertChangedOnRegister(const QORRodod &app);

} // namespace qor::ordering
