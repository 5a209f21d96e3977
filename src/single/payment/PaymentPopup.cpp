/*
 * Offers the allowed payment methods and pays the current order with the chosen one. The methods
 * are read once on activation, but total and customer are read from the order at each call, so
 * changed must be sent whenever the order changes.
 */
#include "single/payment/PaymentPopup.h"

#include "model/functions/Shown.h"
#include "model/order/ShownAmounts.h"
#include "ordering/flows/Pay.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/Totals.h"
#include "shell/QORRodod.h"

namespace qor {

PaymentPopup::PaymentPopup(QORRodod &app)
    : Popup(app)
{
}

void PaymentPopup::activate()
{
    m_methods.setRows(ordering::allowedPaymentMethods(m_app));
    keep(ordering::onOrderChanged(m_app, [this] { followOrder(); }));
}

void PaymentPopup::deactivate()
{
    // Ends the hold on a payment still under way, whose callback would close this popup.
    m_payment.cancel();
}

/// A late reply to an earlier request may have taken the order away.
void PaymentPopup::followOrder()
{
    if (m_app.OrderArticles.empty())
        close();
    else
        emit changed();
}

QString PaymentPopup::total() const
{
    return "Ukupno: " + shown::price(ordering::totalOf(m_app.OrderArticles));
}

QString PaymentPopup::customer() const
{
    const Text &name = m_app.OrderDetails.customer_name;
    return name.isEmpty() ? QString() : "Stranka: " + shown::text(name);
}

QString PaymentPopup::caption() const
{
    const Method *method = m_methods.at(m_chosen);
    return method ? "RAČUN\n" + shown::text(method->name) : "RAČUN";
}

void PaymentPopup::choose(int index)
{
    m_chosen = index;
    m_app.Vibrate(AppVars::SIGNAL_MINI);
    emit changed();
}

void PaymentPopup::invoice()
{
    const Method *method = m_methods.at(m_chosen);
    // A missing method or a negative id makes the tap do nothing. The callback ignores its result,
    // so each outcome that it reports closes the popup.
    if (method && method->id >= 0)
        m_payment = ordering::pay(m_app, *method, [this](ordering::PayResult) { close(); });
}

} // namespace qor
