/*
 * Sends an invoice request for the current order, one side of a split bill or a position held by
 * the register. The first two go through payLines, which gives invoice a snapshot of the order;
 * payPosition gives none. On the reply, invoice uses the snapshot to take the paid lines off the
 * terminal or to mark the order as in doubt.
 */
#include "ordering/flows/Pay.h"

#include "model/QORProtocol.h"
#include "ordering/flows/Completion.h"
#include "ordering/flows/SentOrder.h"
#include "ordering/order/Amounts.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/register/RegisterWait.h"
#include "ordering/register/Requests.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor::ordering {
namespace {

/// What a payment takes of the current order: its lines as they went out, and those it leaves unpaid.
struct OfTheOrder {
    SentOrder sent;
    Lines unpaid;
};

/// `paid` is absent for an order that the register holds and the terminal has not taken over.
Subscription invoice(QORRodod &app, const Record &request, std::optional<OfTheOrder> paid, PayHandler done)
{
    if (!mayGiveUpTheReplyDue(app))
        return {};
    const Completion<PayResult> completion;
    showWait(app, Lang::labels("invoicing_make"));
    fetch(app, {QORProtocol::InvoicePosition, request}, [&app, paid, completion](const Reply &reply) {
        // The waiter has been told of a payment that failed, or that may or may not have been made.
        if (!reply) {
            // Other failures leave the current order as it is; without a snapshot there is nothing
            // on the terminal to mark.
            if (paid && reply.failure == RequestFailure::Unusable)
                paid->sent.leaveInDoubt();
            return;
        }
        app.ServerComplete();
        if ((*reply)["invoice_error"].toInt() != 0)
            return completion(PayResult::Refused);
        // Settled before the handler runs, so that the handler finds the paid lines gone. A
        // refusal has returned above and keeps them.
        if (paid)
            paid->sent.settle(app, paid->unpaid);
        completion(PayResult::Paid);
    }).detach();
    // The request is detached, so the order is settled even if the caller drops this subscription.
    return completion.tell(std::move(done));
}

Subscription payLines(QORRodod &app, const Lines &lines, const Amount &amount, const Lines &unpaid,
                      const PaymentMethod &method, PayHandler done)
{
    // Stops at the first failed check: a side without lines ends here silently, and no later check
    // adds a second alert.
    if (lines.empty() || !checkReadyToPay(app, method, app.OrderDetails.customer_id)
        || !checkReadable(app, lines))
        return {};
    return invoice(app, invoiceRequest(app, lines, amount, method.id),
                   OfTheOrder{SentOrder(app), copiesOf(unpaid)}, std::move(done));
}

} // namespace

bool checkReadyToPay(QORRodod &app, const PaymentMethod &method, Id customer_id)
{
    if (app.printerSelected && (!method.needsCustomer() || customer_id > 0))
        return true;

    app.Vibrate(AppVars::SIGNAL_ALERT);
    if (!app.printerSelected)
        MessageBox::alert("selectPrinter");
    else
        MessageBox::alert("selectCustomer");
    return false;
}

Subscription pay(QORRodod &app, const PaymentMethod &method, PayHandler done)
{
    return payLines(app, app.OrderArticles, headerAmount(app.OrderArticles), {}, method, std::move(done));
}

Subscription paySide(QORRodod &app, const SplitBill &bill, Side side, const PaymentMethod &method,
                     PayHandler done)
{
    // Paying Side::Left takes the header's amount and leaves the right pieces as the unpaid rest;
    // the other side takes its amount from splitOffAmount.
    const Lines lines = bill.pieces(side);
    const Amount amount = side == Side::Left ? headerAmount(lines) : splitOffAmount(lines);
    return payLines(app, lines, amount, bill.pieces(opposite(side)), method, std::move(done));
}

Subscription payPosition(QORRodod &app, const Record &position, const Lines &lines,
                         const PaymentMethod &method, PayHandler done)
{
    // The customer is the position's own, since the current order may be another one.
    if (!checkReadyToPay(app, method, position["customer_id"].toId()) || !checkReadable(app, lines))
        return {};
    return invoice(app, positionInvoiceRequest(app, position, lines, method.id), std::nullopt,
                   std::move(done));
}

} // namespace qor::ordering
