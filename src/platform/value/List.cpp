#include "platform/events/Signal.h"
#include "platform/value/Release.h"

#include <algorithm>

namespace qor {

struct List::Data {
    ~Data()
    {
        releaseValues(view);
        releaseValues(stored);
    }

    bool hasView() const { return filter || less; }

    void refresh()
    {
        view.clear();
        if (hasView()) {
            std::copy_if(stored.begin(), stored.end(), std::back_inserter(view),
                         [this](const Value &item) { return !filter || filter(item); });
        }
        if (less)
            std::stable_sort(view.begin(), view.end(), less);
        changed.raise();
    }

    Values stored;
    Values view; ///< Filled only while a filter or a sort is set.
    Filter filter;
    Less less;
    Signal<> changed;
};

List::List()
    : d(std::make_shared<Data>())
{
}

List::List(std::initializer_list<Value> items)
    : List(Values(items))
{
}

List::List(Values items)
    : List()
{
    d->stored = std::move(items);
}

const Values &List::items() const
{
    return d->hasView() ? d->view : d->stored;
}

const Values &List::source() const
{
    return d->stored;
}

const Value &List::at(qsizetype index) const
{
    return index >= 0 && index < size() ? items()[index] : Value::absent();
}

qsizetype List::size() const
{
    return std::ssize(items());
}

Values::const_iterator List::begin() const
{
    return items().begin();
}

Values::const_iterator List::end() const
{
    return items().end();
}

void List::addItem(Value item)
{
    d->stored.push_back(std::move(item));
    d->refresh();
}

void List::removeItemAt(qsizetype index)
{
    if (index < 0 || index >= size())
        return;
    const auto item = d->hasView() ? std::find(d->stored.begin(), d->stored.end(), d->view[index])
                                   : d->stored.begin() + index;
    if (item != d->stored.end())
        d->stored.erase(item);
    d->refresh();
}

void List::removeAll()
{
    assign({});
}

void List::assign(Values items)
{
    d->stored.swap(items);
    d->refresh();
}

Values List::takeAll()
{
    Values items;
    d->stored.swap(items);
    d->refresh();
    return items;
}

void List::setFilter(Filter filter)
{
    d->filter = std::move(filter);
    d->refresh();
}

void List::setSort(Less less)
{
    d->less = std::move(less);
    d->refresh();
}

Subscription List::onChanged(std::function<void()> handler) const
{
    return d->changed.connect(std::move(handler));
}

} // namespace qor
