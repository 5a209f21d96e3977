/*
 * Chooses between an order's own name and its loc_name, for a raw record and an Order alike, by
 * comparing the name with AppVars::SafeString.
 */
#include "model/order/PositionName.h"

#include "model/order/Order.h"
#include "model/state/AppVars.h"

namespace qor {

bool hasOwnName(const Value &position)
{
    return !position["name"].isNothing() && position["name"].toString() != AppVars::SafeString;
}

bool hasOwnName(const Order &order)
{
    return !order.name.isAbsent() && order.name.str() != AppVars::SafeString;
}

QString shownName(const Value &position)
{
    // The fallback is not tested: an empty loc_name is returned as it is.
    return hasOwnName(position) ? position["name"].toString() : position["loc_name"].toString();
}

QString shownName(const Order &order)
{
    return hasOwnName(order) ? order.name.str() : order.loc_name.str();
}

QString ownName(const Order &order)
{
    return hasOwnName(order) ? order.name.str() : QString();
}

} // namespace qor
