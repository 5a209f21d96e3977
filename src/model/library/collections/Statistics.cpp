#include "model/library/collections/Statistics.h"

#include "model/functions/Collections.h"
#include "platform/value/Numbers.h"

#include <algorithm>
#include <cmath>

namespace qor::AppFunctions {

double AVGInArray(const Array &array)
{
    return array.isEmpty() ? 0 : SUMInArray(array.items()) / static_cast<double>(array.size());
}

double GetLowestValueInArray(const Array &array)
{
    double lowest = numbers::NaN;
    for (const Value &element : array)
        lowest = std::fmin(lowest, element.toNumber());
    return lowest;
}

double GetHighestValueInArray(const Array &array)
{
    double highest = numbers::NaN;
    for (const Value &element : array)
        highest = std::fmax(highest, element.toNumber());
    return highest;
}

int GetHighestValueInArrayCollection(const List &list, const QString &member)
{
    if (!list.at(0).has(member))
        return 0;
    const auto valueOf = [&](const Value &item) { return item[member].toInt(); };
    return valueOf(*std::ranges::max_element(list, {}, valueOf));
}

double GetSUMValuesInArrayCollection(const List &list, const QString &member)
{
    if (!list.at(0).has(member))
        return 0;
    double sum = 0;
    for (qsizetype index = list.size() - 1; index >= 0; --index)
        sum += list.at(index)[member].toNumber();
    return sum;
}

} // namespace qor::AppFunctions
