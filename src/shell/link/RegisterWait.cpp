#include "shell/link/RegisterWait.h"

#include "model/QORProtocol.h"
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

/// Says that the wait is over and why; a tap closes the overlay.
void admit(const QString &text)
{
    MessageOverlay::message(text, /*ms=*/0, /*done=*/true, /*error=*/true);
    MessageOverlay::stopEscalation();
}

/// What the waiter is told of a request that the register may or may not have carried out.
QString doubtAbout(const QString &type)
{
    using namespace QORProtocol;
    if (type == SavePosition)
        return Lang::labels("no_answer_save");
    if (type == InvoicePosition)
        return Lang::labels("no_answer_invoice");
    if (type == CancelPosition)
        return Lang::labels("no_answer_cancel");
    return Lang::labels("no_answer_customer");
}

} // namespace

RegisterWait::RegisterWait(const RegisterLink &link)
    : m_link(link)
    , m_connectionErrors(link.gaveUp.connect([this] { onConnectionError(); }))
    , m_doubts(link.leftInDoubt.connect([this](const QString &type) { onLeftInDoubt(type); }))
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
    if (MessageOverlay::IsVisible())
        admit(Lang::labels("connecting_error"));
}

void RegisterWait::onConnectionError() const
{
    if (saysWaiting())
        showConnectionError();
}

void RegisterWait::onLeftInDoubt(const QString &type) const
{
    // Nothing is sent again, since the register may have done it; the waiter must look before tapping.
    if (saysWaiting())
        admit(doubtAbout(type));
}

bool RegisterWait::saysWaiting() const
{
    return MessageOverlay::IsVisible() && !MessageOverlay::hasOwnText() && !m_ending;
}

} // namespace qor
