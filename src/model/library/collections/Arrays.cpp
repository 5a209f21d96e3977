/*
 * Reorders, thins out, compares and joins the elements of arrays. The three reorderings draw their
 * positions through randomIndexBelow(), two of them by way of takeRandom(). The comparisons walk
 * both arrays in step, so order counts and arrays of different length are unequal.
 */
#include "model/library/collections/Arrays.h"

#include "model/library/numbers/Chance.h"

#include <QSet>

#include <algorithm>

namespace qor::AppFunctions {
namespace {

qsizetype randomIndexBelow(qsizetype count)
{
    // The count must be at least 1, or the upper bound falls below 0.
    return static_cast<qsizetype>(RandRange(0, static_cast<double>(count - 1)));
}

Value takeRandom(Array &array)
{
    // Needs an element to take; the callers see to that with their loop conditions.
    const auto chosen = array.items().begin() + randomIndexBelow(array.size());
    Value element = std::move(*chosen);
    array.items().erase(chosen);
    return element;
}

bool fieldsMatch(const Value &a, const Value &b)
{
    // Only the keys of a are looked up, so swapping the arguments can change the answer: {x: 1}
    // matches {x: 1, y: 2}. A record without keys matches whatever stands opposite.
    const Record record = a.asRecord();
    return std::ranges::all_of(record.keys(),
                               [&](const QString &key) { return looseEquals(a[key], b[key]); });
}

} // namespace

Array ArrayRandomize(Array array)
{
    // Each step takes one element and puts it back, so the size stays the same. An element already
    // moved can be drawn again while another is never drawn.
    for (qsizetype i = 0; i < array.size(); ++i)
        array.append(takeRandom(array));
    return array;
}

Array ArrayRandomize2(Array array)
{
    Array result;
    while (!array.isEmpty())
        result.append(Array(Values{takeRandom(array)}));
    return result;
}

Array ArrayShuffle(Array array)
{
    // The partner is drawn from below i, never i itself, which is what makes each element leave
    // its place: two elements always swap. Stopping at 1 keeps the count valid.
    for (qsizetype i = array.size() - 1; i > 0; --i)
        std::swap(array.items()[i], array.items()[randomIndexBelow(i)]);
    return array;
}

Array ArrayUnique(const Array &array)
{
    Array result;
    // Each element is compared with those already kept, so the time grows with the square of the
    // distinct elements.
    for (const Value &element : array) {
        if (std::ranges::none_of(result, [&](const Value &kept) { return looseEquals(kept, element); }))
            result.append(element);
    }
    return result;
}

List GetUniqueValues(const List &list)
{
    QSet<QString> seen;
    Values result;
    for (const Value &item : list) {
        // Items count as the same when their texts agree, whatever their types; the first one
        // stays.
        if (!seen.contains(item.toString()))
            result.push_back(item);
        seen.insert(item.toString());
    }
    return List(std::move(result));
}

bool AreArraysExactlyEqual(const Array &a, const Array &b)
{
    return std::ranges::equal(a, b, looseEquals);
}

bool AreIntArraysSame(const Array &a, const Array &b)
{
    return AreArraysExactlyEqual(a, b);
}

bool ArraysOfObjectsMatch(const Array &a, const Array &b)
{
    return std::ranges::equal(a, b, fieldsMatch);
}

QString ConcatenatePropertyValues(const Array &array, const QString &property, const QString &before,
                                  const QString &after)
{
    QString result;
    for (const Value &element : array) {
        // An element without the property adds nothing, not even before and after: A and B between
        // "(" and ")" give "(A)(B)".
        if (element.has(property))
            result += before + element[property].toString() + after;
    }
    return result;
}

} // namespace qor::AppFunctions
