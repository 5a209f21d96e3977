#pragma once

#include "model/order/Article.h"

namespace qor {
class QORRodod;
struct Order;
} // namespace qor

/// The order whose last save or payment reached the register without a reply that says how far it got.
/// Whatever went out with that request, the order's entries for the kitchen included, may be on the register
/// already; sent once more with a cancel, they would reach the kitchen a second time. So a stored order in
/// doubt that the waiter ends is let go here, and one of the terminal's own goes as if the kitchen knew
/// nothing of it: where the register did not carry the request out, it still holds the order as it was
/// before (if it ever did), and the waiter, told to look there, opens it again; what the kitchen was told of
/// an order that the register never stored is the waiter's to settle at the register. A save or payment
/// tapped again, once the waiter has looked, goes out as any other. (A cancel in doubt lets go of its order
/// at once.)
namespace qor::ordering {

/// Remembers the order that went out with this header and these lines as the one in doubt.
void noteOrderInDoubt(const Order &header, const Lines &lines);

/// The register has answered for the current order, or holds it as it is now: nothing is in doubt.
void forgetOrderInDoubt();

/// Whether the current order is the one left in doubt.
bool isOrderInDoubt(const QORRodod &app);

/// For a line about to go onto the order. An order in doubt that has no lines left is let go, its header
/// and its kitchen entries, so that the line starts a new local order: kept, the order's next save or
/// payment would carry those entries once more. What the kitchen makes of an order that the register never
/// stored is the waiter's to settle at the register.
void startAfterOrderInDoubt(QORRodod &app);

} // namespace qor::ordering
