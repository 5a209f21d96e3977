#pragma once

#include "platform/value/Value.h"

namespace qor {

/// The value as one line for the log: {type: "Tables", data: [1, null]}. What lies too deep, contains
/// itself or goes beyond the length is written as "…".
QString dump(const Value &value, qsizetype maxLength = 16'384);

} // namespace qor
