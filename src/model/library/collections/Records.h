#pragma once

#include "platform/value/Value.h"

namespace qor::AppFunctions {

int countKeys(const Record &dictionary);
int countObjKeys(const Record &record);

/// The same values under names that begin in lower case; "MRC" and "TIN" become wholly lower case.
Record FixObjectProperyCase(const Record &record);

/// The fields of base, each with update's value where that is neither null nor absent.
Record ObjectsMergeUpdate(const Record &base, const Record &update);
/// The fields of both; where both have one, b's value stands.
Record ObjectsMerge(const Record &a, const Record &b);

/// "NULL" gives null, "true" and "false" in any case a boolean. The other two arguments let it map an array.
Value CleanForDB(const Value &value, int index = 0, const Array &array = {});

/// The fields of an Order, an Article or the like as a plain record.
template <typename Typed>
Record ObjectToDynamic(const Typed &object)
{
    return object.toRecord();
}

} // namespace qor::AppFunctions
