/*
 * Counts, renames and merges the fields of records, and turns words into the values they stand
 * for. The merges and the renaming fill a new record and leave their arguments as they are.
 */
#include "model/library/collections/Records.h"

namespace qor::AppFunctions {

int countKeys(const Record &dictionary)
{
    return static_cast<int>(dictionary.size());
}

int countObjKeys(const Record &record)
{
    return countKeys(record);
}

Record FixObjectProperyCase(const Record &record)
{
    Record result;
    for (const QString &key : record.keys()) {
        // An acronym is lowered whole, or "TIN" would become "tIN"; "TaxRate" becomes "taxRate".
        const bool acronym = key == "MRC" || key == "TIN";
        result.set(acronym ? key.toLower() : key.left(1).toLower() + key.mid(1), record[key]);
    }
    return result;
}

Record ObjectsMergeUpdate(const Record &base, const Record &update)
{
    Record result;
    // Only the keys of base survive: {a: 1, b: 2} updated with {b: 3, c: 4} gives {a: 1, b: 3}.
    for (const QString &key : base.keys())
        result.set(key, update[key].isNothing() ? base[key] : update[key]);
    return result;
}

Record ObjectsMerge(const Record &a, const Record &b)
{
    Record result;
    // The order matters, as b overwrites a: the same two records give {a: 1, b: 3, c: 4}.
    for (const Record &source : {a, b}) {
        for (const QString &key : source.keys())
            result.set(key, source[key]);
    }
    return result;
}

Value CleanForDB(const Value &value, int, const Array &)
{
    // Tested before the change to upper case, so "null" stays a text, while "true" and "True" both
    // become true.
    if (value == Value("NULL"))
        return nullptr;
    const QString word = value.toString().toUpper();
    return word == "TRUE" || word == "FALSE" ? Value(word == "TRUE") : value;
}

} // namespace qor::AppFunctions
