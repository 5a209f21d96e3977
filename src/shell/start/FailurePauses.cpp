/*
 * Keeps one entry for each failing address, ordered by latest failure, and compares its age with
 * its length when asked.
 */
#include "shell/start/FailurePauses.h"

#include <algorithm>

namespace qor {

void FailurePauses::failed(const QString &address)
{
    // Repeated failures give pauses of 1, 2, 4, 8 and 16 seconds, then 30, because 32 is over the
    // limit.
    Pause pause{address, FirstPause, Clock::current().steady()};
    if (const auto known = std::ranges::find(m_pauses, address, &Pause::address); known != m_pauses.end()) {
        pause.length = std::min(known->length * 2, LongestPause);
        // Erasing and appending again keeps the longest-ago failure at the front, where the size
        // limit removes it.
        m_pauses.erase(known);
    }
    m_pauses.push_back(pause);
    if (std::ssize(m_pauses) > MostAddresses)
        m_pauses.erase(m_pauses.begin());
}

bool FailurePauses::isPausing(const QString &address) const
{
    const auto known = std::ranges::find(m_pauses, address, &Pause::address);
    if (known == m_pauses.end())
        return false;
    // An entry outlives its pause, so the next failure still doubles the length. Only clear() or
    // the size limit resets it.
    return Clock::current().steady() - known->began < known->length;
}

} // namespace qor
