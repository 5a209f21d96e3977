#pragma once

#include "platform/events/Subscription.h"

#include <QString>

#include <optional>

namespace qor {

class QORRodod;
class RegisterLink;

/// Opens and ends the wait overlay around a request to the register, and tells the waiter of a save, payment
/// or cancel left in doubt: in the overlay while it waits, else in a dialog.
class RegisterWait {
public:
    RegisterWait(const QORRodod &app, const RegisterLink &link);

    void begin(const QString &title, const QString &text);
    /// Closes the overlay at the next frame.
    void end();
    /// Turns the overlay into the connection error, which a tap closes.
    static void showConnectionError();

private:
    struct Texts {
        QString title;
        QString text;
    };

    void close();
    void onConnectionError() const;
    void onLeftInDoubt(const QString &type) const;
    /// Whether the overlay still says what it said when the wait began.
    bool saysWaiting() const;

    const QORRodod &m_app;
    const RegisterLink &m_link;
    bool m_ending = false;
    std::optional<Texts> m_nextWait; ///< Asked for while the last one was ending.
    Subscription m_closing;
    Subscription m_connectionErrors;
    Subscription m_doubts;
};

} // namespace qor
