#pragma once

#include "platform/value/Value.h"

// Searches and sums over records, which compare their fields loosely; and deep copies.
namespace qor::AppFunctions {

/// For every distinct value of the property, the last item that has it, in the place of the first.
List getUniqueValuesOnProperty(const List &list, QAnyStringView property);

Array GetProperyValuesInArray(const List &list, QAnyStringView property);

/// The number of items that match the reference in the property, minus one: -1 when none does.
int ObjectExistsInAC(const Value &reference, const List &list, QAnyStringView property = {});

bool ItemExistsByProperty(const Values &items, const Value &reference, QAnyStringView property);

/// The index of the last match; -1 when there is none.
int FindIndexByProperty(const Values &items, const Value &reference, QAnyStringView property);

/// Items without the member add nothing.
double SUMValuesInArrayOfObjects(const Values &items, QAnyStringView member);

/// Each item counts as the number with which its text begins; one that begins with none makes the sum NaN.
double SUMInArray(const Values &items);

/// The absolute value as a 32-bit integer, in which the lowest one stays negative.
int AbsINT(double value);

/// A copy that shares nothing with the value.
Value CloneObject(const Value &value);

/// A deep copy, which every list tells apart from the item.
Record CopyItemWithUID(const Record &item);

} // namespace qor::AppFunctions
