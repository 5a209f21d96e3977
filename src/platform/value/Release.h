#pragma once

#include "platform/value/Value.h"

namespace qor {

/// Frees the contents of a record, array or list. References let a few received bytes chain a million
/// values, and plain destructors would walk that chain on the stack.
void releaseValues(Values &values);

} // namespace qor
