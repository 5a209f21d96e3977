/*
 * Sends requests to the register and ties each to the outcome that ends its wait. ask and fetch
 * send first and then listen; the listeners share one Wait, and whichever outcome comes first goes
 * through finish, which stops the others and calls the handler. An abandoned request ends its wait
 * without a call. afterStoring and mayGiveUpTheReplyDue protect a reply that is still due, the one
 * by delaying the next step, the other by making the waiter tap again.
 */
#include "ordering/register/RegisterWait.h"

#include "model/QORProtocol.h"
#include "ordering/order/Amounts.h"
#include "services/bus/StaticEventDispatcher.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"
#include "shell/link/QORClient.h"
#include "shell/link/RequestedOrder.h"

namespace qor::ordering {
namespace {

struct Wait {
    std::function<void(const Reply &)> handler;
    Subscription answered;
    Subscription failed;
    Subscription abandoned;
    // Set only by awaitUsableOutcome; for a plain ask it stays empty, and stopping it does
    // nothing.
    Subscription unusable;

    void stop()
    {
        answered.cancel();
        failed.cancel();
        abandoned.cancel();
        unusable.cancel();
    }
};

void finish(const std::weak_ptr<Wait> &pending, const Reply &reply)
{
    // The lock must be held through both calls: stop cancels the subscription whose handler owns
    // the wait, which could otherwise be gone before its handler runs. Stopping comes first
    // because the handler may send a request of its own, and this wait must not react to that.
    if (const auto wait = pending.lock()) {
        wait->stop();
        wait->handler(reply);
    }
}

/// Every request of the screens passes here, so this is where one that the register could not read is
/// stopped, whichever sender forgot to look.
bool send(QORRodod &app, const Request &request)
{
    if (!checkWritable(app, request.type, request.data))
        return false;
    // Sending abandons the earlier wait, so a wait only listens afterwards; no outcome comes that soon.
    if (request.client == Request::Client::Fresh)
        app.POSClientNew();
    app.POSClient->SendToServer(request.type, request.data);
    return true;
}

std::shared_ptr<Wait> startWait(QORRodod &app, const QString &completion,
                                std::function<void(const Reply &)> handler)
{
    const auto wait = std::make_shared<Wait>(Wait{std::move(handler)});
    // The outcome listeners hold the wait weakly, so that they add no owners beside the abandoned
    // handler below.
    const std::weak_ptr pending = wait;
    wait->answered = StaticEventDispatcher::on(
        completion, [pending](const StaticEvent &event) { finish(pending, event.Data); });
    wait->failed = StaticEventDispatcher::on(QORProtocol::CONNECTION_ERROR, [pending](const StaticEvent &) {
        finish(pending, Reply::none(RequestFailure::Unreachable));
    });
    // This handler is the wait's one owner: a detached wait lives until it ends, and never outlives the app.
    wait->abandoned = app.requestAbandoned.connect([wait] { wait->stop(); });
    return wait;
}

Subscription endingWith(const std::weak_ptr<Wait> &pending)
{
    return Subscription([pending] {
        // Once the wait has ended there is nothing to lock, so ending the subscription late has no
        // effect.
        if (const auto alive = pending.lock())
            alive->stop();
    });
}

} // namespace

Subscription ask(QORRodod &app, const Request &request, std::function<void(const Reply &)> handler)
{
    // A request that is not sent gives an empty subscription, and the handler is dropped uncalled.
    if (!send(app, request))
        return {};
    return awaitOutcome(app, QORProtocol::completionOf(request.type), std::move(handler));
}

Subscription fetch(QORRodod &app, const Request &request, std::function<void(const Reply &)> handler)
{
    if (!send(app, request))
        return {};
    return awaitUsableOutcome(app, QORProtocol::completionOf(request.type), std::move(handler));
}

Subscription awaitUsableOutcome(QORRodod &app, const QString &completion,
                                std::function<void(const Reply &)> handler)
{
    const auto wait = startWait(app, completion, std::move(handler));
    wait->unusable = app.requestFailed.connect(
        [pending = std::weak_ptr(wait)](RequestFailure failure) { finish(pending, Reply::none(failure)); });
    return endingWith(wait);
}

Subscription awaitOutcome(QORRodod &app, const QString &completion,
                          std::function<void(const Reply &)> handler)
{
    return endingWith(startWait(app, completion, std::move(handler)));
}

Subscription afterStoring(QORRodod &app, std::function<void()> step, Milliseconds limit)
{
    if (!app.awaitsStoringReply()) {
        step();
        return {};
    }
    const auto waits = std::make_shared<std::vector<Subscription>>();
    // The callbacks hold a plain pointer, since a shared one would make the list own itself
    // through its subscriptions. The returned subscription owns the list. Clearing it before the
    // step ends the other waits, so a reply after 3 seconds also ends the 8 second limit.
    const auto goOn = [step = std::move(step), pending = waits.get()] {
        pending->clear();
        step();
    };
    waits->push_back(app.requestEnded.connect(goOn));
    // An abandoned request drops the step without taking it.
    waits->push_back(app.requestAbandoned.connect([pending = waits.get()] { pending->clear(); }));
    waits->push_back(Clock::current().after(limit, goOn));
    return Subscription([waits] { waits->clear(); });
}

void showWait(QORRodod &app, const QString &text)
{
    app.WaitForServerComplete(
        Lang::labels("connecting_with") + u' ' + AppVars::ClientData["serverIP"].toString(), text);
}

bool mayGiveUpTheReplyDue(QORRodod &app)
{
    // Remembers which client the waiter was told about, without keeping it alive. The first tap
    // stores it and gives false; a second tap with the same client due gives true. Another client
    // with an unanswered save or payment is told of afresh.
    static std::weak_ptr<const QORClient> toldOf;
    const std::shared_ptr<QORClient> &due = app.POSClient;
    // A cancel or a customer on its way is another story: a cancel due is waited for by its own rule.
    const QString dueType = due->lastRequest["type"].toString();
    const bool savesOrPays = dueType == QORProtocol::SavePosition || dueType == QORProtocol::InvoicePosition;
    if (!app.awaitsStoringReply() || !savesOrPays || !due->isWritten() || toldOf.lock() == due)
        return true;
    toldOf = due;
    const RequestedOrder order = requestedOrder(app, due->lastRequest["data"]);
    app.Vibrate(AppVars::SIGNAL_ALERT);
    MessageBox::show(MessageBox::MB_OK, Lang::alerts("order_unanswered.title"),
                     Lang::alerts("order_unanswered.text").replace("##ORDER##", order.name), {},
                     MessageBox::MB_CRIT);
    return false;
}

bool hasError(const Value &replyData, int code)
{
    return looseEquals(replyData["error"], code);
}

void alertChangedOnRegister(const QORRodod &app)
{
    app.Vibrate(AppVars::SIGNAL_ALERT);
    MessageBox::alert("order_changed_on_pos");
}

} // namespace qor::ordering
