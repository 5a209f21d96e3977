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

    /// The stored order that the terminal has open; 0 for none.
    Id openOrder() const;
    int invoiceCount() const { return m_invoiceCount; }

private:
    /// Thousandths of a piece, by article and form.
    using Tally = QMap<QString, qint64>;

    void book(const standin::Invoice &invoice);
    Tally toldOrPending() const;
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
    int m_invoiceCount = 0;
};

} // namespace qor::test
