#pragma once

#include "platform/value/Value.h"

namespace qor {

/// Whether a record, array or list within the value contains itself. Such a value is never freed.
bool hasCycle(const Value &value);

/// Puts null in the place of each reference that closes a cycle, so that the value can be freed.
void breakCycles(const Value &value);

/// Empties each of the containers that the value does not reach, so that what was made and then left out of
/// it is freed even where it holds itself; what the value reaches keeps its cycles.
void emptyUnreached(const Value &value, const Values &containers);

} // namespace qor
