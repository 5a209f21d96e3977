/*
 * Finds, counts, sums and copies items of lists by a named property. The searches share matcher,
 * which compares loosely with the reference's own value of that property, and ItemExistsByProperty
 * rests on FindIndexByProperty. getUniqueValuesOnProperty goes by the property's text instead. The
 * sums differ in how they read an item: one takes a member's number, the other parses the start of
 * the item's text.
 */
#include "model/functions/Collections.h"

#include "platform/value/DeepCopy.h"
#include "platform/value/Numbers.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qor::AppFunctions {

namespace {

auto matcher(const Value &reference, QAnyStringView property)
{
    // The wanted value is fetched once, but the property is only a view. The predicate must
    // therefore not outlive the caller's text, and it is used up within the call here.
    return [wanted = reference[property], property](const Value &item) {
        return looseEquals(item[property], wanted);
    };
}

/// ECMA-262's parseFloat.
double leadingNumber(const Value &value)
{
    // The pattern takes the longest valid start: "12.5 EUR" gives 12.5, and "1e" gives 1 because
    // an exponent needs digits.
    static const QRegularExpression number(R"(^[+-]?(Infinity|(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))");
    const QString digits = number.match(value.toString().trimmed()).captured();
    return digits.isEmpty() ? numbers::NaN : numbers::fromText(digits);
}

} // namespace

List getUniqueValuesOnProperty(const List &list, QAnyStringView property)
{
    Values unique;
    QHash<QString, size_t> places;
    for (const Value &item : list) {
        const QString key = item[property].toString();
        if (!places.contains(key)) {
            // Positions are stored rather than pointers, which would dangle when the growing
            // vector moves its items.
            places.insert(key, unique.size());
            unique.emplace_back();
        }
        // Overwrites on each repeat: from A1, B2, A3, keyed by letter, come A3, B2.
        unique[places[key]] = item;
    }
    return List(std::move(unique));
}

Array GetProperyValuesInArray(const List &list, QAnyStringView property)
{
    Array values;
    // Each item adds an entry, even without the property.
    for (const Value &item : list)
        values.append(item[property]);
    return values;
}

int ObjectExistsInAC(const Value &reference, const List &list, QAnyStringView property)
{
    // Callers that test for existence must compare with 0 or above, since a single match gives 0.
    return static_cast<int>(std::ranges::count_if(list.items(), matcher(reference, property))) - 1;
}

bool ItemExistsByProperty(const Values &items, const Value &reference, QAnyStringView property)
{
    return FindIndexByProperty(items, reference, property) >= 0;
}

int FindIndexByProperty(const Values &items, const Value &reference, QAnyStringView property)
{
    const auto last = std::find_if(items.rbegin(), items.rend(), matcher(reference, property));
    // Turns a reverse position into an index: with four items and the match at index 2, rend() -
    // last is 3, less one is 2. Without a match the distance is 0, which gives -1.
    return static_cast<int>(items.rend() - last) - 1;
}

// Both sums run from the last item to the first. The order decides their last bit, and with it a rounding.

double SUMValuesInArrayOfObjects(const Values &items, QAnyStringView member)
{
    return std::accumulate(items.rbegin(), items.rend(), 0.0, [member](double sum, const Value &item) {
        return item.has(member) ? sum + item[member].toNumber() : sum;
    });
}

double SUMInArray(const Values &items)
{
    return std::accumulate(items.rbegin(), items.rend(), 0.0,
                           [](double sum, const Value &item) { return sum + leadingNumber(item); });
}

int AbsINT(double value)
{
    // The inner toInt drops the fraction and fits the value to 32 bits. The absolute value is
    // taken as a double because that of -2147483648 does not fit an int.
    return numbers::toInt(std::abs(static_cast<double>(numbers::toInt(value))));
}

Value CloneObject(const Value &value)
{
    return deepCopy(value);
}

Record CopyItemWithUID(const Record &item)
{
    // Lists tell their items apart by identity, of which a copy has its own.
    return CloneObject(item).asRecord();
}

} // namespace qor::AppFunctions
