/*
 * Starts the download, puts up the wait overlay and passes the outcome on through a completion
 * that the waiting callback and the returned subscription share. The wait is detached from that
 * subscription, so its work is done even if the caller lets go; the app must therefore outlive the
 * wait.
 */
#include "ordering/settings/Resynchronise.h"

#include "model/QORProtocol.h"
#include "ordering/flows/Completion.h"
#include "ordering/register/RegisterWait.h"
#include "ordering/settings/OwnOrders.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor::ordering {
namespace {

/// A step that failed without a connection error leaves the overlay still saying that it synchronises.
void admitUnreadable()
{
    // Leaves alone an overlay that is gone or has a text of its own, which this general message
    // would replace.
    if (!MessageOverlay::IsVisible() || MessageOverlay::hasOwnText())
        return;
    MessageOverlay::message(Lang::labels("sync_unreadable"), /*ms=*/0, /*done=*/true, /*error=*/true);
    MessageOverlay::stopEscalation();
}

} // namespace

Subscription resynchronise(QORRodod &app, const QString &address, std::function<void(bool)> ended)
{
    app.Synchronize(address);
    showWait(app, Lang::labels("synchronizing"));

    const Completion<bool> completion;
    awaitUsableOutcome(app, QORProtocol::SYNCHRONIZATION_COMPLETE, [&app, completion](const Reply &reply) {
        if (reply) {
            // The flag is stored before ServerComplete runs, and both are done before the caller
            // hears of success.
            applyOwnOrdersRule();
            app.ServerComplete();
        } else {
            admitUnreadable();
        }
        completion(reply.has_value());
    }).detach();
    return completion.tell(std::move(ended));
}

} // namespace qor::ordering
