#pragma once

#include "platform/value/Value.h"

namespace qor::CustomerProvider {

constexpr qint64 NO_TAX_NUMBER = -1;

/// A copy of the customer with this id or, where one is given, with this tax number; null when there is
/// none, and always for the id 0. A search by tax number passes -1 as the id.
Value CustomerDetails(Id customer_id = 0, qint64 taxnum = NO_TAX_NUMBER);

} // namespace qor::CustomerProvider
