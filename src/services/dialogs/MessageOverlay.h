#pragma once

#include "platform/events/Subscription.h"

#include <QColor>
#include <QObject>

namespace qor {

/// The state of the modal overlay that covers the app while it waits for the register.
/// It is driven through the static members; the window draws instance().
class MessageOverlay : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ IsVisible NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(bool busy READ Busy NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(bool closable READ isClosable NOTIFY changed)

public:
    static constexpr QRgb WaitingColor = 0x18434E;
    static constexpr QRgb StillWorkingColor = 0xEE5544;
    static constexpr QRgb CloseAllowedColor = 0xAA2233;
    static constexpr QRgb ErrorColor = 0xCC0000;
    static constexpr QRgb RequestFailedColor = 0x821F31;

    static MessageOverlay &instance();

    /// Opens the overlay, in place of one that is open. Without clickToClose it says after 4 seconds that it
    /// is still working, and after 8 that a tap closes it.
    static void show(const QString &title, const QString &message = {}, bool busy = true,
                     bool clickToClose = true);
    /// Changes the open overlay's message. With any ms above 0 it closes 5 seconds later, else by a tap.
    static void message(const QString &text, int ms = 5000, bool done = true, bool error = false);
    static void close();

    /// A screen's own word on its failed request: the text on RequestFailedColor, and nothing busy. The timed
    /// steps go on.
    static void showError(const QString &text);
    /// Whether the message has been changed since the overlay opened, by showError() for one.
    static bool hasOwnText() { return instance().m_state.hasOwnText; }
    /// For a wait that is known to be over: no more timed steps, and a tap closes the overlay.
    static void stopEscalation();

    static bool IsVisible() { return instance().m_state.visible; }
    static QString title() { return instance().m_state.title; }
    static QString Message() { return instance().m_state.message; }
    static QString hint() { return instance().m_state.hint; }
    static bool Busy() { return instance().m_state.busy; }
    static QRgb BGColor() { return instance().m_state.color; }
    static QColor color() { return BGColor(); }
    static bool isClosable() { return instance().m_state.closable; }
    /// Whether a tap has ever been able to close an overlay.
    static bool allow_close_box() { return instance().m_everClosable; }

    static void setMessage(const QString &text);
    static void setBusy(bool busy);
    static void setBGColor(QRgb color);

    /// A tap anywhere on the overlay.
    Q_INVOKABLE void tap();

    /// Back to how it was at start.
    static void reset();

signals:
    void changed();

private:
    struct State {
        bool visible = false;
        QString title;
        QString message;
        QString hint;
        bool busy = true;
        QRgb color = WaitingColor;
        bool closable = false;
        bool hasOwnText = false;
    };

    MessageOverlay() = default;

    void sayStillWorking();
    void giveUpWaiting();
    void offerClosing();
    void allowClosing();

    State m_state;
    bool m_everClosable = false;
    Subscription m_escalation;
    Subscription m_timedClose;
};

} // namespace qor
