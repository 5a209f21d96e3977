#include "ordering/flows/Cancel.h"

#include "model/QORProtocol.h"
#include "ordering/flows/Completion.h"
#include "ordering/flows/SentOrder.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/Journal.h"
#include "ordering/order/OrderInDoubt.h"
#include "ordering/order/Rights.h"
#include "ordering/register/RegisterWait.h"
#include "ordering/register/Requests.h"
#include "platform/time/Clock.h"
#include "services/dialogs/MessageOverlay.h"
#include "shell/QORRodod.h"

namespace qor::ordering {
namespace {

struct Cancellation {
    SentOrder sent;
    bool stored;
    Milliseconds sentAt = Clock::current().steady(); ///< Setting the device's time changes no wait.
    Completion<CancelResult> completion;
    bool inDoubt = false; ///< It reached the register, which may or may not have carried it out.
};

/// Owned by its wait, so it is gone as soon as that has ended in any way.
std::weak_ptr<Cancellation> onItsWay;

/// How much longer the cancel on its way is waited for; not above 0 when there is none.
/// After that, asking again sends the cancel again.
Milliseconds patienceLeft(const QORRodod &app)
{
    const auto cancellation = onItsWay.lock();
    if (!cancellation || !app.awaitsStoringReply())
        return {};
    return patience - (Clock::current().steady() - cancellation->sentAt);
}

void conclude(QORRodod &app, const Cancellation &cancellation, const Value &reply)
{
    cancellation.sent.settle(app);
    if (cancellation.stored && !hasError(reply, 0))
        alertChangedOnRegister(app);
    cancellation.completion(CancelResult::CancelledOnRegister);
}

/// The waiter has been told to look at the register. The order is let go all the same, as on any reply:
/// kept, its next request would carry the cancel's entries to the kitchen once more. Where the register did
/// not carry the cancel out, it still holds the order, which the waiter opens again.
void leaveInDoubt(QORRodod &app, Cancellation &cancellation)
{
    cancellation.inDoubt = true;
    cancellation.sent.settle(app);
}

/// Ends an order in doubt on the terminal alone (see OrderInDoubt.h).
Subscription letGo(QORRodod &app, const CancelHandler &done)
{
    app.POSReset();
    forgetOrderInDoubt();
    announceChange(app);
    if (done)
        done(CancelResult::Dropped);
    return {};
}

Subscription send(QORRodod &app, const BONProcessor &changes, CancelHandler done)
{
    if (patienceLeft(app) > Milliseconds())
        return onItsWay.lock()->completion.tell(std::move(done));

    const auto cancellation =
        std::make_shared<Cancellation>(Cancellation{SentOrder(app), app.OrderDetails.invoice_id > 0});
    onItsWay = cancellation;
    fetch(app, {QORProtocol::CancelPosition, cancelRequest(app.OrderDetails, changes.ArticlesChanged)},
          [&app, cancellation](const Reply &reply) {
              onItsWay.reset();
              if (reply)
                  conclude(app, *cancellation, *reply);
              else if (reply.failure == RequestFailure::Unusable)
                  leaveInDoubt(app, *cancellation);
          })
        .detach();
    return cancellation->completion.tell(std::move(done));
}

Subscription end(QORRodod &app, const BONProcessor &changes, Header localHeader, CancelHandler done)
{
    const bool inDoubt = isOrderInDoubt(app);
    if (inDoubt && !app.OrderDetails.isLocalOrder)
        return letGo(app, done);
    // One of the terminal's own in doubt goes as one that the kitchen knows nothing of (see OrderInDoubt.h).
    if (!inDoubt && (!app.OrderDetails.isLocalOrder || touchesSentTickets(changes)))
        return send(app, changes, std::move(done));

    forgetOrderInDoubt();
    if (localHeader == Header::Renew)
        app.POSReset();
    app._BONProcessor.ArticlesChanged.clear();
    announceChange(app);
    if (done)
        done(CancelResult::Dropped);
    return {};
}

} // namespace

Subscription cancelOrder(QORRodod &app, CancelHandler done)
{
    // An order of the terminal's own is cancelled all the same: the entries that its deletions leave add up
    // to nothing, and the register stores nothing under invoice 0.
    if (isOrderInDoubt(app) && !app.OrderDetails.isLocalOrder)
        return letGo(app, done);
    return send(app, app._BONProcessor, std::move(done));
}

Subscription dropEmptiedOrder(QORRodod &app, Header localHeader, CancelHandler done)
{
    if (!app.OrderArticles.empty())
        return {};
    return end(app, app._BONProcessor, localHeader, std::move(done));
}

Subscription dropOrderLeftEmpty(QORRodod &app)
{
    if (isOrderInDoubt(app))
        return {};
    return dropEmptiedOrder(app, Header::Keep);
}

Subscription discardOrder(QORRodod &app, CancelHandler done)
{
    if (!checkMayRemove())
        return {};

    // The removals go into a copy: until the register has answered, the lines are still on the order.
    BONProcessor changes = app._BONProcessor;
    for (const Line &line : app.OrderArticles)
        journalFor(changes, *line).RemoveArticleForBON(*line);
    return end(app, changes, Header::Renew, std::move(done));
}

Subscription afterCancel(QORRodod &app, std::function<void()> step)
{
    const Milliseconds left = patienceLeft(app);
    if (left <= Milliseconds()) {
        step();
        return {};
    }

    showWait(app);
    // Left in doubt, the cancel's text stays until the waiter takes it away, and the step waits for a new
    // tap: taken now, it would hide what the waiter must look into first.
    const auto goOn = [step = std::move(step), cancellation = onItsWay.lock()] {
        if (cancellation->inDoubt)
            return;
        MessageOverlay::close();
        step();
    };
    return afterStoring(app, goOn, left);
}

} // namespace qor::ordering
