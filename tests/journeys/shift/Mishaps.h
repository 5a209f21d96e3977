#pragma once

#include "journeys/shift/Dice.h"
#include "standin/register/Register.h"

#include <QObject>
#include <QSet>

#include <optional>

namespace qor {
class QORRodod;
enum class RequestFailure;
} // namespace qor

namespace qor::test {

/// Has the register fail now and then, and watches the wire for requests that nobody asked for.
/// A request whose reply is lost is never carried out here, as no terminal could know that it was.
class Mishaps : public QObject {
public:
    Mishaps(standin::Register &standIn, QORRodod &app, Dice &dice);

    /// From now on, with the taps on this window.
    void begin(QObject &window);
    /// Before each action: connections may be refused for as long as it lasts. A calm register answers truly:
    /// while the waiter lets go of an order that it has settled, the terminal's cancel of it, left in doubt
    /// in turn, would keep its entries for the order that follows.
    void roll(bool calm = false);
    bool holdsAReply() const { return m_holding; }

    /// A request that stores something, whose reply did not say how far the register got.
    struct Doubt {
        QString type;
        bool carriedOut;
    };
    /// The request of this action that was left in doubt, if any.
    std::optional<Doubt> takeDoubt();
    /// The cancel, or the save or payment of an order of the terminal's own, of this action that the register
    /// has not carried out and will not, if any.
    std::optional<Value> takeUncancelled() { return std::exchange(m_uncancelled, std::nullopt); }
    void answerLate();

    /// Waits until every reply that will come has been dealt with.
    void awaitQuiet();
    /// Throws if an answered request has come again without a tap, a request has carried a number that is
    /// not finite, or the terminal has acted on more than one reply to one request, or on one that it
    /// should not have used, or has taken a reply that it cannot use for a register out of reach.
    void audit() const;

    Signal<const QString &> happened;

private:
    bool eventFilter(QObject *, QEvent *event) override;
    void onRequest(const Value &request);
    void onCompletion(const QString &type);
    void onFailure(RequestFailure failure);
    void strike(const Value &request);
    void leaveInDoubt(const Value &request);
    bool mayLetGoOnceCarriedOut(const Value &request) const;
    void keepWhatTheKitchenHolds(const Value &request);
    Value ticketedOnly() const;
    bool isQuiet() const;

    standin::Register &m_standIn;
    QORRodod &m_app;
    Dice &m_dice;
    Value m_arrived; ///< The client's own record of the request that reached the register last.
    Value m_endedRequest; ///< The client's record of the request that the terminal ended last.
    bool m_unanswered = false;
    bool m_strayFirst = false; ///< The true reply follows a value that is none, and must not be taken.
    /// The reply that is coming cannot be used, and must end the request as one that reached the register.
    QString m_unusable;
    std::optional<Doubt> m_doubt;
    std::optional<Value> m_uncancelled;
    bool m_holding = false;
    bool m_calm = false;
    bool m_mayTurnDown = true;
    QSet<QString> m_sinceTap;
    QStringList m_repeated;
    QStringList m_notFinite;
    QStringList m_misanswered;
    QString m_lastType;
    int m_replies = 0; ///< Acted on since the last request arrived.
    Subscription m_requests;
    Subscription m_abandoned;
    Subscription m_ended;
    Subscription m_failures;
    std::vector<Subscription> m_completions;
};

} // namespace qor::test
