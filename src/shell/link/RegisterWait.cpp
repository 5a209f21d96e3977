#include "shell/link/RegisterWait.h"

#include "platform/time/Clock.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"
#include "shell/link/RegisterLink.h"

namespace qor {
namespace {

void open(const QString &title, const QString &text)
{
    MessageOverlay::show(title, text, /*busy=*/true, /*clickToClose=*/false);
}

} // namespace

RegisterWait::RegisterWait(const RegisterLink &link)
    : m_link(link)
    , m_connectionErrors(link.gaveUp.connect([this] { onConnectionError(); }))
{
}

void RegisterWait::begin(const QString &title, const QString &text)
{
    if (m_ending)
        m_nextWait = Texts{title, text};
    if (!MessageOverlay::IsVisible())
        open(title, text);
}

void RegisterWait::end()
{
    m_ending = true;
    m_nextWait.reset();
    m_closing = Clock::nextFrame([this] { close(); });
}

void RegisterWait::close()
{
    m_ending = false;
    // Uncovered, a save or a payment could be tapped a second time while the first is under way.
    if (const auto next = std::exchange(m_nextWait, {}); next && m_link.awaitsStoringReply())
        open(next->title, next->text);
    else
        MessageOverlay::close();
}

void RegisterWait::showConnectionError()
{
    AppMobileMaster::LogToFile("ERROR: function ServerComplete");
    if (!MessageOverlay::IsVisible())
        return;
    MessageOverlay::message(Lang::labels("connecting_error"), /*ms=*/0, /*done=*/true, /*error=*/true);
    MessageOverlay::stopEscalation();
}

void RegisterWait::onConnectionError() const
{
    if (MessageOverlay::IsVisible() && !MessageOverlay::hasOwnText() && !m_ending)
        showConnectionError();
}

} // namespace qor
