#pragma once

#include "platform/value/Value.h"

/// Finding elements by a field, which is compared by loose equality.
namespace qor::AppFunctions {

using ElementTest = std::function<bool(const Value &element, int index, const Array &array)>;

/// The first index from start whose element passes the test; -1 when none does.
int ArrayIndexOf(const Array &array, const ElementTest &test, int start = 0);

/// The first element whose auid is the id; the empty text when there is none.
Value AppUDIDMember(const Array &array, const Value &id);
Value AppMember(const Array &array, const Value &id);
/// The type field of that element.
QString AppUDIDMemberType(const Array &array, const Value &id);

bool ObjectExistsInArray(const QString &property, const Value &value, const Array &array);
/// The number of matches minus one.
int ObjectExistsInACByDifferentProperty(const Value &reference, const List &list,
                                        const QString &referenceProperty, const QString &listProperty);
/// Null when nothing matches.
Value GetFirstObjectFromAC_byPropertyValueCompare(const Value &reference, const List &list,
                                                  const QString &property = {});
Array ExtractObjectsByPropVal(const List &list, const QString &property, const Value &value);

/// Compares as text, blind to case and to the marks of š, ž, č, ć and đ; -1 when nothing matches.
/// With reverse, the list itself is turned round first and stays so.
int IndexOfObjectInAC(List list, const QString &property, const Value &value, bool reverse = false);

} // namespace qor::AppFunctions
