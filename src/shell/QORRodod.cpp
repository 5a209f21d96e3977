#include "shell/QORRodod.h"

#include "model/order/PriceIng.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "shell/Screens.h"
#include "shell/invoicing/PrintIntent.h"
#include "shell/link/RegisterLink.h"
#include "shell/link/RegisterWait.h"
#include "shell/link/ReplyDispatcher.h"
#include "shell/login/PinLogin.h"
#include "shell/peers/MulticastProvider.h"
#include "shell/start/StartUp.h"
#include "shell/sync/SynchronizationChain.h"

#include <algorithm>

namespace qor {

struct QORRodod::Staff {
    explicit Staff(QORRodod &app)
        : link(app)
        , wait(app, link)
        , startUp(app, link)
        , login(app, link, startUp)
        , chain(app, link, startUp, login)
        , dispatcher(app, link, chain, login)
    {
    }

    RegisterLink link;
    RegisterWait wait;
    StartUp startUp;
    PinLogin login;
    SynchronizationChain chain;
    ReplyDispatcher dispatcher;
};

QORRodod::QORRodod()
    : startTime(Clock::current().now())
    , startedAt(Clock::current().steady())
    , m_staff(std::make_unique<Staff>(*this))
{
    Q_ASSERT(!s_instance);
    s_instance = this;
    LastSyncTime = startTime;
}

QORRodod::~QORRodod()
{
    LNET.reset(); // It calls back into this object.
    s_instance = nullptr;
}

QORRodod &QORRodod::instance()
{
    Q_ASSERT(s_instance);
    return *s_instance;
}

void QORRodod::Init(Screens &screens)
{
    m_staff->startUp.Init(screens);
}

void QORRodod::SetLanguage(const QString &code)
{
    m_staff->startUp.SetLanguage(code);
}

StartScreenState &QORRodod::startScreen()
{
    return m_staff->startUp.startScreen();
}

SynchronizationChain &QORRodod::synchronization()
{
    return m_staff->chain;
}

quint16 QORRodod::discoveryPort() const
{
    return m_staff->startUp.discoveryPort();
}

void QORRodod::POSClientNew()
{
    m_staff->link.POSClientNew();
}

bool QORRodod::awaitsStoringReply() const
{
    return m_staff->link.awaitsStoringReply();
}

void QORRodod::Synchronize(const QString &ip)
{
    m_staff->chain.start(ip);
}

void QORRodod::WaitForServerComplete(const QString &title, const QString &text)
{
    m_staff->wait.begin(title, text);
}

void QORRodod::ServerComplete(bool error)
{
    if (error)
        RegisterWait::showConnectionError();
    else
        m_staff->wait.end();
}

Value QORRodod::PaymentMethodData(Id payment_method_id) const
{
    const Values &methods = payments.items();
    const auto found = std::find_if(methods.rbegin(), methods.rend(), [&](const Value &method) {
        return looseEquals(method["payment_method_id"], payment_method_id);
    });
    return found == methods.rend() ? Value(nullptr) : *found;
}

void QORRodod::POSReset()
{
    OrderDetails = {};
    OrderArticles.clear();
    OrderArticleLast.reset();
    _BONProcessor.ArticlesChanged.clear();
    dispatchEvent(Event(POS_RESET));
}

double QORRodod::CountArticleOrderMatches(Id article_id) const
{
    double count = 0;
    for (const Line &line : OrderArticles) {
        if (line->article_id == article_id)
            count += line->qty;
    }
    return PriceIng::FixDcm(count, 1);
}

void QORRodod::UpdateArticlesUID(const Lines &lines, const QString &)
{
    for (const Line &line : lines)
        line->IUID = {};
}

void QORRodod::Vibrate(const AppVars::VibrationPattern &pattern, int repeat) const
{
    if (Device &device = Device::current(); device.canVibrate())
        device.vibrate(pattern, pattern.size() == 1 ? -1 : repeat);
}

void QORRodod::ShowAlertMarkPopup(double x, double y, const QString &text)
{
    Vibrate(AppVars::SIGNAL_ALERT);
    m_staff->startUp.screens().showAlertMark(x, y, text);
}

void QORRodod::ToggleTabs(QObject *view, bool visible)
{
    m_staff->startUp.screens().toggleTabs(view, visible);
}

void QORRodod::SUNMI_print(const QString &text, const QString &qr)
{
    sendPrintIntent(sunmiIntent(text, qr), PrintJob::test());
}

void QORRodod::PAXA920_print(const QString &text, const QString &qr, const QString &amount)
{
    sendPrintIntent(cardTerminalIntent(text, qr, amount), PrintJob::test());
}

void QORRodod::SATURN1000_print(const QString &text, const QString &qr, const QString &amount)
{
    PAXA920_print(text, qr, amount);
}

void QORRodod::PassMulticastMessage(const GroupNotice &notice)
{
    if (LNET)
        MulticastProvider::HandleMulticastMessage(notice, Messages, *LNET, *this);
}

} // namespace qor
