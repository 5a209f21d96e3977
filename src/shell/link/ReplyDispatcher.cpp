/*
 * Routes a reply that the register link has passed as fit to act on, by its type. Steps of the
 * synchronization chain, the login and the printer test each go to their own handler. The other
 * types handled here go through complete(), and the value it returns is sent out as an event on
 * the static dispatcher.
 */
#include "shell/link/ReplyDispatcher.h"

#include "model/QORProtocol.h"
#include "services/bus/StaticEventDispatcher.h"
#include "services/dialogs/MessageBox.h"
#include "shell/QORRodod.h"
#include "shell/invoicing/Invoicing.h"
#include "shell/link/RegisterLink.h"
#include "shell/login/PinLogin.h"
#include "shell/sync/SynchronizationChain.h"

namespace qor {

using namespace QORProtocol;

ReplyDispatcher::ReplyDispatcher(QORRodod &app, const RegisterLink &link, SynchronizationChain &chain,
                                 PinLogin &login)
    : m_app(app)
    , m_chain(chain)
    , m_login(login)
    , m_replies(
          link.replied.connect([this](const QString &type, const Value &data) { dispatch(type, data); }))
{
}

void ReplyDispatcher::dispatch(const QString &type, const Value &data)
{
    if (SynchronizationChain::hasStep(type))
        m_chain.advance(type, data["payload"]);
    else if (type == LoginUser)
        m_login.takeReply(data["payload"]);
    else if (type == PrinterTest)
        showPrinterTest(data["payload"]);
    else if (const auto result = complete(type, data))
        StaticEventDispatcher::dispatchEvent(StaticEvent(completionOf(type), *result));
}

std::optional<Value> ReplyDispatcher::complete(const QString &type, const Value &data)
{
    // An empty optional means no event at all, whereas a null payload is still a value and is
    // announced.
    const Value &payload = data["payload"];
    if (type == Tables || type == Positions || type == PositionArticles || type == SaveClient)
        return payload;
    if (type == OpenPosition || type == SavePosition || type == CancelPosition)
        return Record{{"error", data["error"]}};
    // The customer and the error code lie beside the payload, so the whole data record is handed
    // on.
    if (type == ClientInsert)
        return data;
    if (type == InvoicePosition)
        return takeInvoicingResult(m_app, payload);
    if (type == ClientsSearch) {
        // Done before dispatch() announces the result, so listeners hear of it only after the
        // refill.
        m_chain.refillCustomers(payload);
        return payload;
    }
    return std::nullopt;
}

void ReplyDispatcher::showPrinterTest(const Value &result) const
{
    m_app.Vibrate(AppVars::SIGNAL_ALERT);
    if (const Value &error = result["error"]; error.toBoolean())
        MessageBox::show(MessageBox::MB_OK, "Printer test error!", error.toString(), {}, MessageBox::MB_CRIT);
    else
        MessageBox::show(MessageBox::MB_OK, "Printer test OK", result["test"].toString());
}

} // namespace qor
