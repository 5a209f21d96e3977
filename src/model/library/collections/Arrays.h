#pragma once

#include "platform/value/Value.h"

/// Reordering, thinning and comparing arrays. Elements are compared by loose equality.
namespace qor::AppFunctions {

/// In place: moves a random element to the end, once for each element.
Array ArrayRandomize(Array array);
/// Empties the array into a new one, in random order and each element wrapped in an array of its own.
Array ArrayRandomize2(Array array);
/// In place, and so that every element leaves its place.
Array ArrayShuffle(Array array);

/// The first of each group of equal elements, in order.
Array ArrayUnique(const Array &array);
/// Each distinct text or number once.
List GetUniqueValues(const List &list);

bool AreArraysExactlyEqual(const Array &a, const Array &b);
bool AreIntArraysSame(const Array &a, const Array &b);
/// Fields that only a record of b has are not looked at.
bool ArraysOfObjectsMatch(const Array &a, const Array &b);

/// Before, the value and after, for each element that has the property.
QString ConcatenatePropertyValues(const Array &array, const QString &property, const QString &before = {},
                                  const QString &after = {});

} // namespace qor::AppFunctions
