/*
 * Turns taps on the main screen into changes of the current order or into other popups and views.
 * A grid row becomes an article through m_choice, then a line through ordering::addLine, and
 * m_order takes that line as its selection, on which editing and deleting work. Steps that depend
 * on the order having lines, or having none, first pass through require, which shows a mark when
 * they may not go on. The subscriptions made in activate carry order changes, resets and messages
 * back to the screen.
 */
#include "single/main/MainView.h"

#include "model/functions/Shown.h"
#include "ordering/flows/Cancel.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/LineActions.h"
#include "services/peers/LocalNetEvent.h"
#include "shell/QORRodod.h"
#include "single/customer/CustomerPopup.h"
#include "single/line/ArticlePopup.h"
#include "single/messages/MessagePopup.h"
#include "single/payment/PaymentPopup.h"
#include "single/search/SearchPopup.h"
#include "single/settings/Settings2View.h"
#include "single/tables/TablesPopup.h"

namespace qor {
namespace {

const AppVars::VibrationPattern newMessagePattern{200, 250, 300, 350, 800};

} // namespace

MainView::MainView(QORRodod &app)
    : View(app)
    , m_choice(app)
    , m_order(app)
{
}

void MainView::activate()
{
    keep(ordering::onOrderChanged(m_app, [this] { m_order.refresh(); }));
    keep(m_app.on(QORRodod::POS_RESET, [this](const Event &) { onReset(); }));
    keep(m_app.on(LocalNetEvent::OnNewMessageForMe, [this](const Event &) { onNewMessage(); }));
    keep(m_app.on(LocalNetEvent::OnGroupStatus, [this](const Event &) { emit peersChanged(); }));
}

void MainView::onReset()
{
    m_order.refresh();
    m_choice.reset();
}

void MainView::onNewMessage()
{
    emit messagesChanged();
    m_app.Vibrate(newMessagePattern);
}

QString MainView::userName()
{
    return shown::text(AppVars::CurrentUser["name"].toString());
}

bool MainView::hasPeers() const
{
    return m_app.LocalNetGroupNo > 1;
}

bool MainView::hasMessages() const
{
    return !m_app.Messages.isEmpty();
}

void MainView::addArticle(int row)
{
    tryToAdd(row);
}

// The result of tryToAdd decides whether to go on: when the row gave no article, editLine would
// open the line that was selected before.
void MainView::addAndEditArticle(int row)
{
    m_app.Vibrate(AppVars::SIGNAL_APPLY);
    if (tryToAdd(row))
        editLine();
}

bool MainView::tryToAdd(int row)
{
    m_app.Vibrate(AppVars::SIGNAL_UP);
    const Value article = m_choice.articles()->articleAt(row);
    // addLine returns the line, and revealing it here makes it the selection that editLine reads
    // next.
    if (article.isRecord())
        m_order.reveal(ordering::addLine(m_app, article.asRecord()));
    return article.isRecord();
}

void MainView::editLine()
{
    const Line line = m_order.selectedLine();
    if (!require(line != nullptr))
        return;
    m_app.Vibrate(AppVars::SIGNAL_MINI);
    open<ArticlePopup>(line);
}

void MainView::deleteLine()
{
    const Line line = m_order.selectedLine();
    // The tests run left to right. Without a selection only the mark appears; deleting one of two
    // lines stops at hasLines(); deleting the last line goes on to cancel the order.
    if (require(line != nullptr) && ordering::deleteLine(m_app, line) && !hasLines())
        ordering::cancelOrder(m_app).detach();
}

void MainView::search()
{
    // OrderArticleLast is read when the popup closes, not when it opens, so the line revealed is
    // the last one that SearchPopup::add stored there.
    connect(&open<SearchPopup>(), &Popup::closed, this, [this] { m_order.reveal(m_app.OrderArticleLast); });
}

void MainView::chooseCustomer()
{
    if (require(hasLines()))
        open<CustomerPopup>();
}

void MainView::saveToTable()
{
    if (require(hasLines()))
        afterCancel([this] { push<TablesPopup, Transition::SlideLeft>(TablesPopup::Mode::Save); });
}

void MainView::openTable()
{
    // The reverse of the other checks: lines already in the order block the opening, and the mark
    // is "!" instead of the default "?".
    if (require(!hasLines(), "!"))
        afterCancel([this] { push<TablesPopup, Transition::SlideRight>(TablesPopup::Mode::Open); });
}

void MainView::pay()
{
    if (require(hasLines()))
        afterCancel([this] { open<PaymentPopup>(); });
}

void MainView::readMessages()
{
    // Messages can be deleted in the popup, so hasMessages has to be read again once it closes.
    connect(&open<MessagePopup>(), &Popup::closed, this, &MainView::messagesChanged);
}

void MainView::openSettings()
{
    m_app.Vibrate(AppVars::SIGNAL_APPLY);
    push<Settings2View, Transition::Flip>();
}

void MainView::afterCancel(const std::function<void()> &step)
{
    keep(ordering::afterCancel(m_app, step));
}

bool MainView::require(bool condition, const QString &mark)
{
    if (!condition)
        showAlertMark("pos_order", mark);
    return condition;
}

bool MainView::hasLines() const
{
    return !m_app.OrderArticles.empty();
}

} // namespace qor
