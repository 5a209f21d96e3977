#include "model/library/collections/Searches.h"

#include "model/functions/Collections.h"
#include "model/library/text/Editing.h"

#include <algorithm>

namespace qor::AppFunctions {
namespace {

auto whose(const QString &property, const Value &value)
{
    return [property, value](const Value &item) { return looseEquals(item[property], value); };
}

Value firstOr(const Values &items, const QString &property, const Value &value, const Value &none)
{
    const auto found = std::ranges::find_if(items, whose(property, value));
    return found == items.end() ? none : *found;
}

QString folded(const Value &value)
{
    return StringToASCII(value.toString().toLower());
}

} // namespace

int ArrayIndexOf(const Array &array, const ElementTest &test, int start)
{
    for (int index = std::max(start, 0); index < array.size(); ++index) {
        if (test(array.at(index), index, array))
            return index;
    }
    return -1;
}

Value AppUDIDMember(const Array &array, const Value &id)
{
    return firstOr(array.items(), "auid", id, "");
}

Value AppMember(const Array &array, const Value &id)
{
    return AppUDIDMember(array, id);
}

QString AppUDIDMemberType(const Array &array, const Value &id)
{
    return AppUDIDMember(array, id)["type"].toString();
}

bool ObjectExistsInArray(const QString &property, const Value &value, const Array &array)
{
    return std::ranges::any_of(array, whose(property, value));
}

int ObjectExistsInACByDifferentProperty(const Value &reference, const List &list,
                                        const QString &referenceProperty, const QString &listProperty)
{
    return ObjectExistsInAC(Record{{listProperty, reference[referenceProperty]}}, list, listProperty);
}

Value GetFirstObjectFromAC_byPropertyValueCompare(const Value &reference, const List &list,
                                                  const QString &property)
{
    return firstOr(list.items(), property, reference[property], nullptr);
}

Array ExtractObjectsByPropVal(const List &list, const QString &property, const Value &value)
{
    Array result;
    std::ranges::copy_if(list, std::back_inserter(result.items()), whose(property, value));
    return result;
}

int IndexOfObjectInAC(List list, const QString &property, const Value &value, bool reverse)
{
    if (list.isEmpty() || (!value.toBoolean() && value != Value(0)))
        return -1;
    if (reverse)
        list.assign(Values(list.source().rbegin(), list.source().rend()));

    const QString wanted = folded(value);
    const auto found =
        std::ranges::find(list, wanted, [&](const Value &item) { return folded(item[property]); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace qor::AppFunctions
