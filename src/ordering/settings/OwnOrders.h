#pragma once

namespace qor::ordering {

struct OwnOrders {
    bool on = true;
    /// False for a waiter who may not take over the orders of others, and so always sees only their own.
    bool changeable = false;
};

/// Works out whether the waiter sees only their own orders, and stores that as this waiter's choice.
OwnOrders applyOwnOrdersRule();

} // namespace qor::ordering
