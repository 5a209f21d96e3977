#include "platform/value/Release.h"

#include <optional>

namespace qor {

struct Array::Data {
    ~Data() { releaseValues(items); }

    Values items;
    std::optional<Record> members;
};

Array::Array()
    : d(std::make_shared<Data>())
{
}

Array::Array(std::initializer_list<Value> items)
    : Array(Values(items))
{
}

Array::Array(Values items)
    : Array()
{
    d->items = std::move(items);
}

Values &Array::items()
{
    return d->items;
}

const Values &Array::items() const
{
    return d->items;
}

const Value &Array::at(qsizetype index) const
{
    return index >= 0 && index < size() ? d->items[index] : Value::absent();
}

void Array::append(Value value)
{
    d->items.push_back(std::move(value));
}

qsizetype Array::size() const
{
    return std::ssize(d->items);
}

Values::const_iterator Array::begin() const
{
    return d->items.cbegin();
}

Values::const_iterator Array::end() const
{
    return d->items.cend();
}

Record Array::members() const
{
    if (!d->members)
        d->members.emplace();
    return *d->members;
}

bool Array::hasMembers() const
{
    return d->members && d->members->size() > 0;
}

} // namespace qor
