#pragma once

#include "model/order/Article.h"
#include "model/order/BONProcessor.h"
#include "model/order/Order.h"
#include "model/state/AppVars.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Signal.h"
#include "services/peers/LocalNet.h"
#include "shell/link/QORClient.h"
#include "shell/sync/RegisterLists.h"

#include <QImage>
#include <QPointer>

#include <optional>

namespace qor {

class Screens;
class StartScreenState;
class SynchronizationChain;

/// The one application object. It owns what the screens share, and hands their calls to the small classes
/// behind it. On itself it raises "POSReset" and the peer group's events; the register's replies come on
/// the event bus.
/// How a request that is due a reply ends without one that can be acted on.
enum class RequestFailure {
    Unreachable, ///< Nothing of it reached the register.
    /// It reached the register, which hung up, broke the connection, gave its error answer or answered with
    /// what cannot be used or does not say how it went: a request that stores something may or may not have
    /// been carried out.
    Unusable,
};

class QORRodod : public EventDispatcher, public RegisterLists, public LocalNetHost {
public:
    static inline const QString AppName = QStringLiteral("QOR Virud");
    /// Raised on the application object when the current order has been emptied.
    static inline const QString POS_RESET = QStringLiteral("POSReset");
    /// Any other theme opens the tabbed set.
    static constexpr int SINGLE_SCREEN_THEME = 1;
    static inline bool AppIsActive = false;

    QORRodod();
    ~QORRodod() override;
    static QORRodod &instance();

    /// Starts the app: the store, the language and, once that is loaded, the start screen and discovery.
    /// The screens must last for as long as events are delivered.
    void Init(Screens &screens);
    /// Loads and stores the language; an empty code lets the device decide.
    void SetLanguage(const QString &code = {});
    StartScreenState &startScreen();
    SynchronizationChain &synchronization();
    /// The port on which discovery listens; 0 before the start screen and after the first synchronisation.
    quint16 discoveryPort() const;

    // The register

    /// Drops the request in flight, if any, and makes a fresh `POSClient`.
    void POSClientNew();
    /// Whether a save, payment or the like may still be answered. A new request would lose that answer.
    bool awaitsStoringReply() const;
    /// Stores the register's address and downloads every list; ends in "SynchronizeTables.COMPLETE".
    void Synchronize(const QString &ip);

    /// Opens the wait overlay, unless it is open.
    void WaitForServerComplete(const QString &title, const QString &text = {});
    /// Closes the wait overlay at the next frame, or turns it into the connection error. After
    /// "Connection.ERROR" the latter happens by itself, unless a listener has given the overlay a text of
    /// its own, has ended the wait or has sent a new request.
    void ServerComplete(bool error = false);

    /// The record itself, or null.
    Value PaymentMethodData(Id payment_method_id = 0) const;

    // The current order

    void POSReset();
    /// The quantity of the article in the current order, to one decimal.
    double CountArticleOrderMatches(Id article_id) const;
    /// Lines go to the register without a registration id of their own, whichever is passed here.
    static void UpdateArticlesUID(const Lines &lines, const QString &registrationId = {});

    // The device and the window

    void Vibrate(const AppVars::VibrationPattern &pattern, int repeat = -1) const;
    void ShowAlertMarkPopup(double x, double y, const QString &text = QStringLiteral("?"));
    void ToggleTabs(QObject *view, bool visible = true);

    /// Test prints through the payment terminal's printing app. A box tells when one cannot be handed over.
    void SUNMI_print(const QString &text = {}, const QString &qr = {});
    void PAXA920_print(const QString &text = {}, const QString &qr = {}, const QString &amount = {});
    void SATURN1000_print(const QString &text = {}, const QString &qr = {}, const QString &amount = {});

    // The peer group

    QString appName() const override { return AppName; }
    EventDispatcher &groupEvents() override { return *this; }
    void PassMulticastMessage(const GroupNotice &notice) override;

    // Shared state, read and written in place

    std::shared_ptr<QORClient> POSClient;
    /// Raised before a new request is sent, or a fresh client made, when the previous request has ended
    /// neither in its reply nor in "Connection.ERROR". From here on it never will.
    Signal<> requestAbandoned;
    /// Raised when a request's reply has been acted on, or the request has failed.
    Signal<> requestEnded;
    /// Raised, before requestEnded, when the request due a reply will get none that can be used.
    Signal<RequestFailure> requestFailed;
    /// While true, discovery datagrams are ignored.
    bool synchronizing = false;

    Order OrderDetails;
    Lines OrderArticles; ///< Newest first.
    Line OrderArticleLast; ///< The line that the search popup added last; null for none.
    BONProcessor _BONProcessor;
    Array LocalOrders;

    std::unique_ptr<LocalNet> LNET; ///< Null until a PIN has been accepted.
    int LocalNetGroupNo = 1; ///< The stations in the peer group, this one included.
    List Messages; ///< The finished-order messages for this waiter, oldest first.

    const QDateTime startTime;
    const Milliseconds startedAt; ///< On the steady clock, for how long the terminal has run.
    int themeSelected = SINGLE_SCREEN_THEME;
    std::optional<Record> printerSelected;
    QPointer<QObject> CurrView;
    QImage CameraImageDone;
    bool Searching = false;

private:
    struct Staff;

    static inline QORRodod *s_instance = nullptr;
    std::unique_ptr<Staff> m_staff;
};

} // namespace qor
