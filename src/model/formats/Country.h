#pragma once

#include "model/state/AppVars.h"

#include <algorithm>

namespace qor::Localization {

/// The countries that one row of a table serves, written as "RS BA SR".
struct CountryCodes : QStringList {
    CountryCodes(const char *codes)
        : QStringList(QString(codes).split(u' ', Qt::SkipEmptyParts))
    {
    }
};

/// The usual row: nothing but texts.
struct CountryRow {
    CountryCodes codes;
    QStringList texts;
};
using CountryRows = std::vector<CountryRow>;

/// The row whose `codes` hold the country exactly. A table's last row serves every code that it does not
/// list.
const auto &rowOfCountry(const auto &table, const QString &code = AppVars::CurrentLocale)
{
    return *std::find_if(std::begin(table), std::end(table) - 1,
                         [&](const auto &row) { return row.codes.contains(code); });
}

} // namespace qor::Localization
