#include "shell/start/RequestWatch.h"

#include "platform/time/Clock.h"
#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"
#include "shell/link/RegisterLink.h"

namespace qor {

constexpr Milliseconds LongestSilence(15'000);

RequestWatch::RequestWatch(QORRodod &app, RegisterLink &link, std::function<void(Failure)> onFailure)
    : m_app(app)
    , m_link(link)
    , m_onFailure(std::move(onFailure))
{
}

void RequestWatch::start()
{
    // A register that announces itself but cannot be reached is tried anew for ever. That is one long
    // silence.
    if (std::exchange(m_watching, true))
        return;
    // Giving up is followed by the failure, which this then no longer hears.
    m_unreachable = m_link.gaveUp.connect([this] { fail(Failure::Unreachable); });
    m_failures = m_link.failed.connect([this] { fail(Failure::Unreadable); });
    m_progress = m_link.progressed.connect([this] { restartSilence(); });
    restartSilence();
}

void RequestWatch::stop()
{
    m_watching = false;
    m_unreachable.cancel();
    m_failures.cancel();
    m_progress.cancel();
    m_silence.cancel();
}

void RequestWatch::restartSilence()
{
    m_silence = Clock::current().after(LongestSilence, [this] { fail(Failure::Unreachable); });
}

void RequestWatch::fail(Failure failure)
{
    AppMobileMaster::LogToFile("ERROR: The start got no usable reply from the register");
    stop();
    m_link.POSClientNew(); // A late reply must not carry on what has been given up.
    m_app.synchronizing = false;
    m_onFailure(failure);
}

} // namespace qor
