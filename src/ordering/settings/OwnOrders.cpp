/*
 * Overrides a stored "off" for a waiter who may not take over orders, and stores the result over
 * it.
 */
#include "ordering/settings/OwnOrders.h"

#include "ordering/order/Rights.h"
#include "services/store/StoreUserFlag.h"

namespace qor::ordering {

OwnOrders applyOwnOrdersRule()
{
    const bool changeable = mayTakeOver();
    const bool on = !changeable || UserFlags::isOn(UserFlag::ordersSelf);
    storeUserFlag(UserFlag::ordersSelf, on);
    return {on, changeable};
}

} // namespace qor::ordering
