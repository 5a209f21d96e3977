#pragma once

#include "platform/events/Subscription.h"

namespace qor {
class QORRodod;
}

/// Ending the current order unpaid, without an overlay. The order stays as it is until the register answers,
/// and is then let go whatever the answer, also one that does not say how far the register got, of which the
/// waiter is told at once; lines added meanwhile stay as a new local order. An order that a save or payment
/// left in doubt is let go here without a request (see OrderInDoubt.h).
/// A cancel that is asked for while another is on its way joins that one.
namespace qor::ordering {

/// How the order went; `Dropped` is told before the call returns.
enum class CancelResult { Dropped, CancelledOnRegister };
using CancelHandler = std::function<void(CancelResult)>;

/// Tells the register that the order, whose last line has gone, is no more.
Subscription cancelOrder(QORRodod &app, CancelHandler done = {});

enum class Header { Keep, Renew };

/// For an order without lines: cancels it where the register or the kitchen knows of it, and else just drops
/// its entries. Does nothing to an order that has lines. Not to be called from `onOrderChanged`.
Subscription dropEmptiedOrder(QORRodod &app, Header localHeader, CancelHandler done = {});

/// As dropEmptiedOrder with Header::Keep, for an order that a screen finds without lines as it opens: one
/// left in doubt is left as it is, for the waiter to end once they have looked at the register. A line added
/// to it starts a new order (see startAfterOrderInDoubt).
Subscription dropOrderLeftEmpty(QORRodod &app);

/// Throws away the whole order, if the waiter may: on the register where it or the kitchen knows of it.
Subscription discardOrder(QORRodod &app, CancelHandler done);

/// For a step that leads to another request, which would lose the reply to a cancel on its way and leave the
/// order under a header that no longer exists. Takes the step at once, or holds it under the wait overlay
/// until that cancel has ended or been given up.
Subscription afterCancel(QORRodod &app, std::function<void()> step);

} // namespace qor::ordering
