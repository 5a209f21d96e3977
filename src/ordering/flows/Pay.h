#pragma once

#include "ordering/flows/PaymentMethods.h"
#include "ordering/order/SplitBill.h"

/// Invoicing under the wait overlay. Each flow calls back when the register has answered, by which time the
/// receipt or the error has been dealt with; there is no call when nothing was sent or nothing came back.
/// Lines with an amount that cannot be read are not paid (see checkReadable).
namespace qor::ordering {

enum class PayResult { Paid, Refused };
using PayHandler = std::function<void(PayResult)>;

/// Whether a printer is chosen and a method that needs a customer has one; where not, the waiter is told.
/// Every flow below checks this itself.
bool checkReadyToPay(QORRodod &app, const PaymentMethod &method, Id customer_id);

/// Paid lines leave the current order, also when the screen has gone by then.
Subscription pay(QORRodod &app, const PaymentMethod &method, PayHandler done);

/// The other side becomes the current order. A side without lines is not paid.
Subscription paySide(QORRodod &app, const SplitBill &bill, Side side, const PaymentMethod &method,
                     PayHandler done);

/// Pays an order as the register holds it; the current order is not touched.
Subscription payPosition(QORRodod &app, const Record &position, const Lines &lines,
                         const PaymentMethod &method, PayHandler done);

} // namespace qor::ordering
