#pragma once

#include "platform/value/Value.h"

namespace qor {

/// A copy that shares no record, array or list with its source. What the source reaches along several
/// paths is copied once, a cycle stays a cycle, and a list is copied whole, without its filter and sort.
Value deepCopy(const Value &value);

} // namespace qor
