#pragma once

#include "platform/events/Subscription.h"
#include "platform/value/Value.h"

#include <optional>

namespace qor {

/// The customer records that the vendor knows, possibly none; nothing when the lookup failed.
using VendorCustomers = std::optional<std::vector<Record>>;

/// Asks the vendor's customer database for a tax number, which is sent as it is given. Calls back exactly
/// once, never from inside this call, and may be ended from the callback. Ending it abandons the lookup.
Subscription lookUpCustomerAtVendor(const QString &taxNumber,
                                    std::function<void(const VendorCustomers &)> done);

} // namespace qor
