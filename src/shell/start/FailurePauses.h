#pragma once

#include "platform/time/Clock.h"

#include <QString>

#include <vector>

namespace qor {

/// After a synchronisation with an address fails, announcements from that address are not heard for a while:
/// a register whose lists cannot be read is not asked at every one. Each address has a pause of its own, so
/// hosts that announce themselves and fail do not keep the terminal from the register that answers. A pause
/// runs on the steady clock: setting the device's time, either way, neither ends it nor lengthens it.
class FailurePauses {
public:
    static constexpr Milliseconds FirstPause{1000};
    static constexpr Milliseconds LongestPause{30'000};
    /// The addresses that failed last; an older one is forgotten, and heard at once as if it had not failed.
    static constexpr qsizetype MostAddresses = 256;

    /// The address is paused for twice as long as after its previous failure, up to the longest pause.
    void failed(const QString &address);
    bool isPausing(const QString &address) const;
    void clear() { m_pauses.clear(); }

private:
    struct Pause {
        QString address;
        Milliseconds length;
        Milliseconds began; ///< On the steady clock.
    };

    std::vector<Pause> m_pauses; ///< The one that failed last, last.
};

} // namespace qor
