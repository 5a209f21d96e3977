#pragma once

#include "ordering/register/RegisterWait.h"

#include <chrono>

/// The register's customer requests. Each calls back exactly once unless its subscription ends first, and
/// at once when the register hangs up or answers with what cannot be used; a register that stays silent for
/// CustomerReplyLimit counts as one that cannot be reached, unless a customer to be stored has reached it.
namespace qor::ordering {

inline constexpr std::chrono::seconds CustomerReplyLimit{15};

/// Replaces the terminal's customer list by the register's.
Subscription refreshCustomers(QORRodod &app, std::function<void(bool reached)> done);

struct StoredCustomer {
    bool reached = false;
    /// The register hung up, fell silent or answered with what cannot be used after the customer was
    /// written to it: it may or may not have stored it.
    bool inDoubt = false;
    /// As the register now holds it, and by now in the terminal's list too; empty when it was not stored.
    std::optional<Record> record;
};
using StoredCustomerHandler = std::function<void(const StoredCustomer &)>;

/// "ClientInsert", on the client that refreshCustomers made.
Subscription insertCustomer(QORRodod &app, const Record &customer, StoredCustomerHandler done);
/// "SaveClient", on a fresh client.
Subscription saveCustomer(QORRodod &app, const Record &customer, StoredCustomerHandler done);

} // namespace qor::ordering
