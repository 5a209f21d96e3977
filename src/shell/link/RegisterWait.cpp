#include "shell/link/RegisterWait.h"

#include "model/QORProtocol.h"
#include "platform/time/Clock.h"
#include "services/dialogs/MessageBox.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"
#include "shell/link/RegisterLink.h"
#include "shell/link/RequestedOrder.h"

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

/// The dialog's entry of a request about an order; none for a customer, whose screens tell of it themselves.
QString dialogAbout(const QString &type)
{
    using namespace QORProtocol;
    if (type == SavePosition)
        return "order_in_doubt_save";
    if (type == InvoicePosition)
        return "order_in_doubt_invoice";
    if (type == CancelPosition)
        return "order_in_doubt_cancel";
    return {};
}

/// Names the order, since by now another may be on the screen.
void tellInDoubt(const QString &entry, const RequestedOrder &order)
{
    const QString text = Lang::alerts(entry + ".text");
    MessageBox::show(MessageBox::MB_OK, Lang::alerts(entry + ".title"),
                     QString(text).replace("##ORDER##", order.name).replace("##TOTAL##", order.total), {},
                     MessageBox::MB_CRIT);
}

} // namespace

RegisterWait::RegisterWait(const QORRodod &app, const RegisterLink &link)
    : m_app(app)
    , m_link(link)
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
        return admit(doubtAbout(type));
    // A cancel has no wait, and a wait that has been tapped away no longer says anything: told nothing, the
    // waiter would take the order for untouched and tap the same again.
    if (const QString entry = dialogAbout(type); !entry.isEmpty())
        tellInDoubt(entry, requestedOrder(m_app, m_app.POSClient->lastRequest["data"]));
}

bool RegisterWait::saysWaiting() const
{
    return MessageOverlay::IsVisible() && !MessageOverlay::hasOwnText() && !m_ending;
}

} // namespace qor
