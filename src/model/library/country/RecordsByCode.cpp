#include "model/library/country/RecordsByCode.h"

#include "platform/value/Keys.h"

namespace qor::Localization {

Record recordsByCode(const QStringList &keys, const CountryRows &rows)
{
    const auto sharedKeys = std::make_shared<Keys>(keys);
    Record table;
    for (const CountryRow &row : rows) {
        for (const QString &code : row.codes)
            table.set(code, Record(sharedKeys, Values(row.texts.begin(), row.texts.end())));
    }
    return table;
}

} // namespace qor::Localization
