#include "ordering/flows/Save.h"

#include "model/QORProtocol.h"
#include "ordering/flows/Completion.h"
#include "ordering/flows/SentOrder.h"
#include "ordering/order/Amounts.h"
#include "ordering/register/RegisterWait.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor::ordering {
namespace {

SaveResult conclude(QORRodod &app, const SentOrder &sent, const Reply &reply)
{
    if (!reply) {
        MessageOverlay::showError(Lang::labels("error_order_store"));
        return SaveResult::Unreachable;
    }

    app.ServerComplete();
    if (hasError(*reply, 0)) {
        app.Vibrate(AppVars::SIGNAL_OK);
        sent.settle(app);
        return SaveResult::Saved;
    }
    // No other code comes this far: one that the terminal does not know leaves the save in doubt, since it
    // does not say whether the order was stored (see saysHowFarItGot).
    alertChangedOnRegister(app);
    return SaveResult::ChangedOnRegister;
}

} // namespace

Subscription save(QORRodod &app, const SaveTarget &target, std::function<void(SaveResult)> done)
{
    if (!checkReadable(app, app.OrderArticles) || !mayGiveUpTheReplyDue(app))
        return {};
    const Completion<SaveResult> completion;
    showWait(app, Lang::labels("order_save"));
    fetch(app, {QORProtocol::SavePosition, saveRequest(app, target)},
          [&app, completion, sent = SentOrder(app)](const Reply &reply) {
              // The waiter has been told to look at the register; the wait says so until tapped away.
              if (!reply && reply.failure == RequestFailure::Unusable)
                  return sent.leaveInDoubt();
              completion(conclude(app, sent, reply));
          })
        .detach();
    return completion.tell(std::move(done));
}

} // namespace qor::ordering
