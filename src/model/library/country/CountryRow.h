#pragma once

#include "platform/value/Value.h"

namespace qor::Localization {

/// One row of a table by country: the codes that it serves, separated by blanks, and its texts.
struct CountryRow {
    QString codes;
    QStringList texts;
};
using CountryRows = std::vector<CountryRow>;

/// The texts of the row that names the code exactly; the last row serves any other code.
const QStringList &textsFor(const QString &code, const CountryRows &rows);

/// A record for each code that a row names, with the row's texts under the keys.
Record recordsByCode(const QStringList &keys, const CountryRows &rows);

} // namespace qor::Localization
