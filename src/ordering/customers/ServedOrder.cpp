/*
 * Reads and writes one order's customer id, in a position's record held here or in the app's
 * current order. The constructor settles which, and both setters go through setCustomerId.
 */
#include "ordering/customers/ServedOrder.h"

#include "ordering/order/CurrentOrder.h"
#include "shell/QORRodod.h"

namespace qor::ordering {
namespace {

constexpr int NoCustomer = -1;

} // namespace

ServedOrder::ServedOrder(QORRodod &app, std::optional<Record> position)
    : m_app(app)
    , m_position(std::move(position))
{
}

Id ServedOrder::customerId() const
{
    return m_position ? (*m_position)["customer_id"].toId() : m_app.OrderDetails.customer_id;
}

void ServedOrder::setCustomer(const Value &customer)
{
    setCustomerId(customer["customer_id"]);
}

void ServedOrder::removeCustomer()
{
    setCustomerId(NoCustomer);
}

void ServedOrder::setCustomerId(const Value &id)
{
    // The current order stays untouched here, so no change is announced.
    if (m_position)
        return m_position->set("customer_id", id);
    m_app.OrderDetails.customer_id = id.toId();
    announceChange(m_app);
}

} // namespace qor::ordering
