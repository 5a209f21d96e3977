#pragma once

#include "platform/value/Value.h"

namespace qor::AppFunctions {

/// 0 for an empty array.
double AVGInArray(const Array &array);

/// NaN for an empty array.
double GetLowestValueInArray(const Array &array);
double GetHighestValueInArray(const Array &array);

/// Both give 0 for an empty list and for one whose first item lacks the member.
int GetHighestValueInArrayCollection(const List &list, const QString &member);
double GetSUMValuesInArrayCollection(const List &list, const QString &member);

} // namespace qor::AppFunctions
