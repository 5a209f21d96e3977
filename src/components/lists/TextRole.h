#pragma once

#include "platform/value/Value.h"

namespace qor {

/// The role of a list of records that shows one key as text.
inline auto textOf(const char *key)
{
    return [key](const Value &record) { return record[key].toString(); };
}

} // namespace qor
