#pragma once

#include "platform/events/Signal.h"

namespace qor::ordering {

/// The way back from a flow to its screen. The flow runs to its end in any case;
/// a screen that has dropped its subscription just isn't told.
template <typename Result>
class Completion {
public:
    Subscription tell(std::function<void(Result)> handler) const
    {
        return handler ? m_signal->connect(std::move(handler)) : Subscription();
    }
    void operator()(Result result) const { m_signal->raise(result); }

private:
    std::shared_ptr<Signal<Result>> m_signal = std::make_shared<Signal<Result>>();
};

} // namespace qor::ordering
