#include "platform/value/Cycles.h"

#include "platform/value/Keys.h"

#include <QHash>
#include <QSet>

namespace qor {
namespace {

/// The named members of an array come last, as one record.
Values contentsOf(const Value &container)
{
    if (container.isRecord())
        return container.asRecord().values();
    if (container.isList())
        return container.asList().source();
    Values contents = container.items();
    if (container.asArray().hasMembers())
        contents.emplace_back(container.asArray().members());
    return contents;
}

void setContents(const Value &container, Values contents)
{
    if (container.isRecord())
        return container.asRecord().assign(container.asRecord().sharedKeys(), std::move(contents));
    if (container.isList())
        return container.asList().assign(std::move(contents));
    contents.resize(container.items().size());
    container.asArray().items() = std::move(contents);
}

void empty(const Value &container)
{
    if (container.isRecord())
        return container.asRecord().assign(std::make_shared<Keys>(), {});
    if (container.isList())
        return container.asList().assign({});
    Array array = container.asArray();
    if (array.hasMembers())
        empty(array.members());
    array.items().clear();
}

/// A depth-first walk with a stack of its own, which visits each container once.
class CycleSearch {
public:
    /// The containers that close a cycle, each with the contents that it would have without doing so.
    std::vector<std::pair<Value, Values>> run(const Value &root)
    {
        enter(root);
        while (!m_path.empty())
            step();
        return std::move(m_found);
    }

private:
    struct Visit {
        Value container;
        Values contents;
        size_t next = 0;
        bool closesCycle = false;
    };

    void enter(const Value &value)
    {
        if (!value.identity() || m_onPath.contains(value.identity()))
            return;
        m_onPath.insert(value.identity(), true);
        m_path.push_back({value, contentsOf(value)});
    }

    void step()
    {
        Visit &visit = m_path.back();
        if (visit.next == visit.contents.size())
            return leave(visit);
        Value &item = visit.contents[visit.next++];
        if (!m_onPath.value(item.identity()))
            return enter(item);
        item = nullptr;
        visit.closesCycle = true;
    }

    void leave(Visit &visit)
    {
        m_onPath.insert(visit.container.identity(), false);
        if (visit.closesCycle)
            m_found.emplace_back(visit.container, std::move(visit.contents));
        m_path.pop_back();
    }

    std::vector<Visit> m_path;
    QHash<const void *, bool> m_onPath; ///< Has every container met so far.
    std::vector<std::pair<Value, Values>> m_found;
};

} // namespace

bool hasCycle(const Value &value)
{
    return !CycleSearch().run(value).empty();
}

void breakCycles(const Value &value)
{
    for (auto &[container, contents] : CycleSearch().run(value))
        setContents(container, std::move(contents));
}

void emptyUnreached(const Value &value, const Values &containers)
{
    QSet<const void *> reached;
    Values next{value};
    while (!next.empty()) {
        const Value member = std::move(next.back());
        next.pop_back();
        if (!member.identity() || reached.contains(member.identity()))
            continue;
        reached.insert(member.identity());
        std::ranges::move(contentsOf(member), std::back_inserter(next));
    }
    for (const Value &container : containers) {
        if (container.identity() && !reached.contains(container.identity()))
            empty(container);
    }
}

} // namespace qor
