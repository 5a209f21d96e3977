#include "platform/value/DeepCopy.h"

#include <QHash>

namespace qor {
namespace {

/// Makes each container empty first and fills it later, so no depth of the source needs any stack.
class Copier {
public:
    Value copy(const Value &source)
    {
        Value result = copyOf(source);
        while (!m_unfilled.empty()) {
            const auto [from, to] = std::move(m_unfilled.back());
            m_unfilled.pop_back();
            fill(from, to);
        }
        return result;
    }

private:
    Value copyOf(const Value &source)
    {
        if (!source.identity())
            return source;
        Value &copy = m_copies[source.identity()];
        if (copy.isAbsent()) {
            copy = source.isRecord() ? Value(Record()) : source.isArray() ? Value(Array()) : Value(List());
            m_unfilled.emplace_back(source, copy);
        }
        return copy;
    }

    Values copiesOf(const Values &sources)
    {
        Values copies;
        copies.reserve(sources.size());
        for (const Value &source : sources)
            copies.push_back(copyOf(source));
        return copies;
    }

    void fill(const Value &source, const Value &copy)
    {
        if (source.isRecord())
            fillRecord(source.asRecord(), copy.asRecord());
        else if (source.isArray())
            fillArray(source.asArray(), copy.asArray());
        else
            copy.asList().assign(copiesOf(source.asList().source()));
    }

    void fillRecord(const Record &source, Record copy)
    {
        copy.assign(source.sharedKeys(), copiesOf(source.values()));
    }

    void fillArray(const Array &source, Array copy)
    {
        copy.items() = copiesOf(source.items());
        if (source.hasMembers())
            fillRecord(source.members(), copy.members());
    }

    QHash<const void *, Value> m_copies;
    std::vector<std::pair<Value, Value>> m_unfilled;
};

} // namespace

Value deepCopy(const Value &value)
{
    return Copier().copy(value);
}

} // namespace qor
