/*
 * Converts an order's header from and to its record through one table of keys. fromPosition reads
 * by the table and then overrides or adds what an order taken from the register needs; toRecord
 * writes the table's fields alone.
 */
#include "model/order/Order.h"

#include "model/order/FieldTable.h"

namespace qor {

namespace {

const FieldTable<Order> &fieldTable()
{
    // Built on the first call and then shared. loc_name has no row, so toRecord leaves it out.
    static const FieldTable<Order> table{
        {"name", &Order::name},
        {"price", &Order::price},
        {"customer_id", &Order::customer_id},
        {"position_id", &Order::position_id},
        {"invoice_id", &Order::invoice_id},
        {"discount", &Order::discount},
        {"registration_app_uid", &Order::registration_app_uid},
        {"isLocalOrder", &Order::isLocalOrder},
        {"app_name", &Order::app_name},
        {"cinvoice_id", &Order::cinvoice_id},
        {"customer_name", &Order::customer_name},
        {"invoice_status", &Order::invoice_status},
        {"timestamp", &Order::timestamp},
        {"user_id", &Order::user_id},
        {"user_name", &Order::user_name},
        {"color", &Order::color},
    };
    return table;
}

} // namespace

Order Order::fromPosition(const Value &position, QAnyStringView priceKey)
{
    Order order = fieldTable().fromRecord(position);
    order.price = position[priceKey].toText();
    order.loc_name = position["loc_name"].toText();
    // Whatever discount the record holds is dropped.
    order.discount = 0;
    order.isLocalOrder = false;
    // Needs the user_id read above, and replaces the record's own color.
    order.color = ColorArray::waiterColor(order.user_id);
    return order;
}

Record Order::toRecord() const
{
    return fieldTable().toRecord(*this);
}

} // namespace qor
