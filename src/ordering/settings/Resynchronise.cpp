#include "ordering/settings/Resynchronise.h"

#include "model/QORProtocol.h"
#include "ordering/flows/Completion.h"
#include "ordering/register/RegisterWait.h"
#include "ordering/settings/OwnOrders.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor::ordering {

Subscription resynchronise(QORRodod &app, const QString &address, std::function<void(bool)> ended)
{
    app.Synchronize(address);
    showWait(app, Lang::labels("synchronizing"));

    const Completion<bool> completion;
    awaitOutcome(app, QORProtocol::SYNCHRONIZATION_COMPLETE, [&app, completion](const Reply &reply) {
        if (reply) {
            applyOwnOrdersRule();
            app.ServerComplete();
        }
        completion(reply.has_value());
    }).detach();
    return completion.tell(std::move(ended));
}

} // namespace qor::ordering
