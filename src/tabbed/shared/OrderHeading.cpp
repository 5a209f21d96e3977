/*
 * Builds the texts and colour above an order from the order itself and a customer lookup. A
 * position of the register is first turned into an Order and then takes the same path, with only
 * its title replaced.
 */
#include "tabbed/shared/OrderHeading.h"

#include "components/theme/Colors.h"
#include "model/functions/Shown.h"
#include "model/order/Order.h"
#include "model/order/PositionName.h"
#include "services/language/Lang.h"
#include "shell/lookups/CustomerProvider.h"

namespace qor {
namespace {

constexpr unsigned localOrderColor = 0xA7C5EF;

} // namespace

OrderHeading OrderHeading::of(const Order &order)
{
    const QString client =
        shown::text(CustomerProvider::CustomerDetails(order.customer_id)["customer_name"].toString());
    // A local order leaves name and detail empty, so the customer alone decides whether the
    // heading is shown.
    if (order.isLocalOrder)
        return {.title = Lang::titles("order_edit_new"),
                .color = rgb(localOrderColor),
                .client = client,
                .shown = !client.isEmpty()};
    return {.title = Lang::titles("order_edit"),
            .color = rgb(order.color),
            .name = shown::text(shownName(order)),
            .detail = shown::text(order.user_name.str() + " - " + order.timestamp.str()),
            .client = client,
            .shown = true};
}

OrderHeading OrderHeading::ofPosition(const Record &position)
{
    OrderHeading heading = of(Order::fromPosition(position));
    heading.title = Lang::titles("order_view");
    return heading;
}

} // namespace qor
