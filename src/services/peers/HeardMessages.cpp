/*
 * Holds ids under two views that must stay in step: m_heard finds an entry by id, m_shares lists
 * each host's ids in the order heard. A caller tries repeat() first and take() for an id that is
 * not held; when the store is full, take() has makeRoomFor() drop one entry. No share stays empty,
 * which lastOf() relies on when it reads the front.
 */
#include "services/peers/HeardMessages.h"

namespace qor {

HeardMessages::Heard *HeardMessages::repeat(const QString &id, const QHostAddress &from)
{
    const auto held = m_heard.find(id);
    if (held == m_heard.end())
        return nullptr;
    ++held->heard.count;
    if (held->host == from) {
        held->heard.last = Clock::current().steady();
        Share &share = m_shares[held->host];
        // Moving the node leaves held->place valid and keeps the host's oldest id at the front.
        share.splice(share.end(), share, held->place);
    }
    return &held->heard;
}

bool HeardMessages::take(const QString &id, const QHostAddress &from)
{
    if (m_heard.contains(id))
        return true;
    if (size() >= MostHeld && !makeRoomFor(from))
        return false;
    // Looked up after makeRoomFor(), which may have erased this host's share.
    Share &share = m_shares[from];
    share.push_back(id);
    m_heard.insert(id, {{.last = Clock::current().steady()}, from, std::prev(share.end())});
    return true;
}

HeardMessages::Heard *HeardMessages::find(const QString &id)
{
    const auto held = m_heard.find(id);
    return held == m_heard.end() ? nullptr : &held->heard;
}

bool HeardMessages::makeRoomFor(const QHostAddress &host)
{
    auto oldest = m_shares.end();
    auto largest = m_shares.end();
    for (auto share = m_shares.begin(); share != m_shares.end(); ++share) {
        if (oldest == m_shares.end() || lastOf(*share) < lastOf(*oldest))
            oldest = share;
        if (largest == m_shares.end() || share->size() > largest->size())
            largest = share;
    }
    const auto own = m_shares.constFind(host);
    const std::size_t held = own == m_shares.cend() ? 0 : own->size();
    // With nothing 10 seconds old and shares of 600 and 400, a newcomer from the second host
    // displaces the first's oldest, while one from the first is refused.
    if (Clock::current().steady() - lastOf(*oldest) >= KeptFor)
        forgetOldestOf(oldest);
    else if (largest.key() != host && largest->size() > held)
        forgetOldestOf(largest);
    else
        return false;
    return true;
}

void HeardMessages::forgetOldestOf(QHash<QHostAddress, Share>::iterator share)
{
    m_heard.remove(share->front());
    share->pop_front();
    if (share->empty())
        m_shares.erase(share);
}

Milliseconds HeardMessages::lastOf(const Share &share) const
{
    return m_heard.constFind(share.front())->heard.last;
}

} // namespace qor
