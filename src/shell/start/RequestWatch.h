#pragma once

#include "platform/events/Subscription.h"
#include "shell/start/StartScreenState.h"

namespace qor {

class QORRodod;
class RegisterLink;

/// Notices when the register lets the start down, since the user has nothing to tap there: a request that
/// fails, ends without a usable reply, or hears nothing for too long.
class RequestWatch {
public:
    using Failure = StartScreenState::Failure;

    RequestWatch(QORRodod &app, RegisterLink &link, std::function<void(Failure)> onFailure);

    /// Watches every request from here on, until stop() or the first failure.
    void start();
    void stop();

private:
    void restartSilence();
    void fail(Failure failure);

    QORRodod &m_app;
    RegisterLink &m_link;
    std::function<void(Failure)> m_onFailure;
    bool m_watching = false;
    Subscription m_unreachable;
    Subscription m_failures;
    Subscription m_progress;
    Subscription m_silence;
};

} // namespace qor
