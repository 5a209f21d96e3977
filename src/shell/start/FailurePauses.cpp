#include "shell/start/FailurePauses.h"

#include <algorithm>

namespace qor {

void FailurePauses::failed(const QString &address)
{
    Pause pause{address, FirstPause, {}};
    if (const auto known = std::ranges::find(m_pauses, address, &Pause::address); known != m_pauses.end()) {
        pause = *known;
        m_pauses.erase(known);
    }
    pause.ends = Clock::current().now().addMSecs(pause.next.count());
    pause.next = std::min(pause.next * 2, LongestPause);
    m_pauses.push_back(pause);
    if (std::ssize(m_pauses) > MostAddresses)
        m_pauses.erase(m_pauses.begin());
}

bool FailurePauses::isPausing(const QString &address) const
{
    const auto known = std::ranges::find(m_pauses, address, &Pause::address);
    return known != m_pauses.end() && Clock::current().now() < known->ends;
}

} // namespace qor
