#include "model/library/country/CountryRow.h"

#include "platform/value/Keys.h"

namespace qor::Localization {

const QStringList &textsFor(const QString &code, const CountryRows &rows)
{
    for (const CountryRow &row : rows) {
        if (row.codes.split(' ').contains(code))
            return row.texts;
    }
    return rows.back().texts;
}

Record recordsByCode(const QStringList &keys, const CountryRows &rows)
{
    const auto sharedKeys = std::make_shared<Keys>(keys);
    Record table;
    for (const CountryRow &row : rows) {
        for (const QString &code : row.codes.split(' '))
            table.set(code, Record(sharedKeys, Values(row.texts.begin(), row.texts.end())));
    }
    return table;
}

} // namespace qor::Localization
