/*
 * Points an order at another place in the register, either the current order in the app or a
 * position record. Both functions copy the place from the chosen row and share one rule for the
 * customer. The current order also announces its change, once its fields are set.
 */
#include "ordering/register/Move.h"

#include "ordering/order/CurrentOrder.h"
#include "shell/QORRodod.h"

namespace qor::ordering {
namespace {

bool bringsCustomer(const Record &row, Destination destination)
{
    return destination == Destination::OpenOrder && row["customer_id"].toId() != 0;
}

} // namespace

void moveCurrentOrder(QORRodod &app, const Record &row, Destination destination)
{
    Order &order = app.OrderDetails;
    order.position_id = row["position_id"].toId();
    order.invoice_id = row["invoice_id"].toId();
    order.name = row["name"].toText();
    order.loc_name = row["loc_name"].toText();
    order.registration_app_uid = row["registration_app_uid"].toText();
    if (bringsCustomer(row, destination))
        order.customer_id = row["customer_id"].toId();
    announceChange(app);
}

void movePosition(Record position, const Record &row, Destination destination)
{
    // The record's own position_id stays as it was; the destination stands beside it.
    position.set("new_position_id", row["position_id"]);
    position.set("invoice_id", row["invoice_id"]);
    position.set("order_name", row["name"]);
    position.set("name", row["name"]);
    if (bringsCustomer(row, destination))
        position.set("customer_id", row["customer_id"]);
}

} // namespace qor::ordering
