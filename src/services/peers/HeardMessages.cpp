#include "services/peers/HeardMessages.h"

namespace qor {

HeardMessages::Heard *HeardMessages::repeat(const QString &id)
{
    const auto held = m_heard.find(id);
    if (held == m_heard.end())
        return nullptr;
    ++held->heard.count;
    held->heard.last = Clock::current().steady();
    m_order.splice(m_order.end(), m_order, held->place);
    return &held->heard;
}

bool HeardMessages::take(const QString &id)
{
    if (m_heard.contains(id))
        return true;
    const Milliseconds now = Clock::current().steady();
    if (size() >= MostHeld) {
        const QString &oldest = m_order.front();
        if (now - m_heard.constFind(oldest)->heard.last < KeptFor)
            return false;
        m_heard.remove(oldest);
        m_order.pop_front();
    }
    m_order.push_back(id);
    m_heard.insert(id, {{.last = now}, std::prev(m_order.end())});
    return true;
}

HeardMessages::Heard *HeardMessages::find(const QString &id)
{
    const auto held = m_heard.find(id);
    return held == m_heard.end() ? nullptr : &held->heard;
}

} // namespace qor
