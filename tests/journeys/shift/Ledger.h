#pragma once

#include "standin/register/Register.h"

#include <QMap>

namespace qor {
class QORRodod;
}

namespace qor::test {

/// An auditor's books of a shift. They are kept from the register's tickets, invoices and orders and from the
/// terminal's bare lines, with none of the terminal's arithmetic. An audit that fails throws.
class Ledger {
public:
    /// The register must hold no order yet.
    Ledger(standin::Register &standIn, const QORRodod &app);

    /// The waiter is about to pay under this total, such as "Ukupno: 1.234,50 EUR". It goes with the payment
    /// that reaches the register next, whenever its reply comes; a tap that sends none leaves the last one.
    void noteTotalShown(const QString &text);
    /// Takes the new tickets and invoices out of the till, and checks the kitchen and the money. A late reply
    /// finds the order as the waiter has changed it since the request went out.
    void audit(bool afterALateReply = false);
    /// The action's save, payment or cancel was left in doubt, and the register carried it out or not. Where
    /// it did, the order that the terminal holds is the one that the register has settled: until the terminal
    /// lets go of it, the register's books alone are audited, and no invoice may come.
    void leaveInDoubt(bool carriedOut);
    /// A cancel that was written and that the register did not carry out: the kitchen still makes what it
    /// took off. So too what the kitchen was told of an order of the terminal's own whose save or payment the
    /// register did not carry out. Once the terminal has let go of those entries, having told the waiter to
    /// look at the register, that is the waiter's to settle there; the books take it once, and exactly.
    void leaveUncancelled(const Value &request);
    /// Whether the terminal still holds an order left in doubt that the register carried out, which the
    /// waiter, having looked at the register, must let go of.
    bool holdsADoubt() const { return m_doubtful; }

    /// The stored order that the terminal has open; 0 for none.
    Id openOrder() const;
    int invoiceCount() const { return m_invoiceCount; }

private:
    /// Thousandths of a piece, by article and form.
    using Tally = QMap<QString, qint64>;

    void book(const standin::Invoice &invoice);
    Tally toldOrPending();
    /// Whether the terminal still holds the order left in doubt.
    bool holdsTheDoubtedOrder() const;
    Value quantityOf(const Value &line) const;
    /// On the terminal or stored on the register.
    Tally stillOrdered() const;

    standin::Till &m_till;
    const QORRodod &m_app;
    Tally m_kitchen;
    Tally m_paid;
    Tally m_ordered; ///< As the last audit found it.
    qint64 m_centsTapped = -1;
    qint64 m_centsShown = -1; ///< Under which the payment on its way was sent.
    Subscription m_requests;
    bool m_doubtful = false;
    bool m_doubtedNow = false; ///< This action left the order in doubt.
    Id m_doubtedOrder = 0; ///< The stored order that the terminal held then; 0 for its own.
    /// What the terminal meant to tell the kitchen of the order left in doubt as it let go of it.
    QStringList m_leftBehind;
    Tally m_uncancelled; ///< What the kitchen keeps of a request left in doubt and not carried out.
    Tally m_settledAtRegister; ///< What the kitchen makes that the waiter was sent to the register for.
    int m_invoiceCount = 0;
};

} // namespace qor::test
