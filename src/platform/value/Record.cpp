/*
 * Field names and values lie side by side: the name at an index in the Keys belongs to the value
 * at that index. Records may share one Keys, so adding or removing a name puts a new Keys in place
 * when others hold the old one, while changing a value touches only this record's vector. Copies
 * of a handle share one Data and see each other's changes.
 */
#include "platform/value/Keys.h"
#include "platform/value/Release.h"

namespace qor {
namespace {

// The static pointer counts as an owner, so set() finds a use count above 1 and copies this Keys
// instead of appending to it.
const std::shared_ptr<Keys> &noKeys()
{
    static const auto none = std::make_shared<Keys>();
    return none;
}

} // namespace

struct Record::Data {
    ~Data() { releaseValues(values); }

    std::shared_ptr<Keys> keys = noKeys();
    Values values;
};

Record::Record()
    : d(std::make_shared<Data>())
{
}

Record::Record(std::initializer_list<Field> fields)
    : Record()
{
    d->values.reserve(fields.size());
    // A repeated key keeps its first place and takes its last value.
    for (const auto &[key, value] : fields)
        set(key, value);
}

Record::Record(std::shared_ptr<Keys> keys, Values values)
    : Record()
{
    assign(std::move(keys), std::move(values));
}

const Value &Record::operator[](QAnyStringView key) const
{
    const qsizetype index = d->keys->indexOf(key);
    return index < 0 ? Value::absent() : d->values[index];
}

bool Record::has(QAnyStringView key) const
{
    return d->keys->indexOf(key) >= 0;
}

void Record::set(const QString &key, Value value)
{
    if (const qsizetype index = d->keys->indexOf(key); index >= 0) {
        d->values[index] = std::move(value);
        return;
    }
    if (d->keys.use_count() > 1)
        d->keys = std::make_shared<Keys>(*d->keys);
    d->keys->append(key);
    d->values.push_back(std::move(value));
}

void Record::remove(QAnyStringView key)
{
    const qsizetype index = d->keys->indexOf(key);
    if (index < 0)
        return;
    QStringList names = keys();
    names.removeAt(index);
    d->keys = std::make_shared<Keys>(names);
    d->values.erase(d->values.begin() + index);
}

void Record::assign(std::shared_ptr<Keys> keys, Values values)
{
    // Has to come before the move, which empties `keys`. Two values for three keys gain a third,
    // absent one; surplus values are dropped.
    values.resize(keys->names().size());
    d->keys = std::move(keys);
    // The old values go away with the parameter, when the record already holds its new ones.
    d->values.swap(values);
}

const QStringList &Record::keys() const
{
    return d->keys->names();
}

const std::shared_ptr<Keys> &Record::sharedKeys() const
{
    return d->keys;
}

const Values &Record::values() const
{
    return d->values;
}

qsizetype Record::size() const
{
    return std::ssize(d->values);
}

} // namespace qor
