#pragma once

#include "model/formats/Country.h"

namespace qor::Localization {

/// A record for each code that a row names, with the row's texts under the keys.
Record recordsByCode(const QStringList &keys, const CountryRows &rows);

} // namespace qor::Localization
