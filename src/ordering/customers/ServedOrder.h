#pragma once

#include "platform/value/Value.h"

#include <optional>

namespace qor {
class QORRodod;
}

namespace qor::ordering {

/// The order whose customer is being chosen: a position of the register or, without one, the current order.
/// Only the customer's id is set; no discount comes with it.
class ServedOrder {
public:
    ServedOrder(QORRodod &app, std::optional<Record> position);

    /// Above 0 when the order has a customer.
    Id customerId() const;
    void setCustomer(const Value &customer);
    void removeCustomer();

private:
    void setCustomerId(const Value &id);

    QORRodod &m_app;
    std::optional<Record> m_position;
};

} // namespace qor::ordering
