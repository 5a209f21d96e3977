#pragma once

#include "model/state/AppVars.h"

#include <algorithm>

namespace qor::Localization {

/// The row whose `codes` hold the venue's country. A table's last row serves every code that it does not
/// list.
template <typename Row, size_t Size>
const Row &rowOfCountry(const Row (&table)[Size])
{
    return *std::find_if(table, table + Size - 1,
                         [](const Row &row) { return row.codes.contains(AppVars::CurrentLocale); });
}

} // namespace qor::Localization
