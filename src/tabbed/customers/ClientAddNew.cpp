/*
 * Takes a customer form through its states, from a search to a customer set on the order. A search
 * tries the terminal's list first and asks the vendor only without a match there; either find ends
 * in showFound(), which replaces the draft. State and status change together in enter(), which
 * emits the one signal that the properties share. m_request holds the lookup or the store under
 * way, and hiding the view cancels it.
 */
#include "tabbed/customers/ClientAddNew.h"

#include "ordering/customers/Customers.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor {
namespace {

const QString TaxNumber = QStringLiteral("taxnum");
const QString Discount = QStringLiteral("discount");

} // namespace

ClientAddNew::ClientAddNew(QORRodod &app, ordering::ServedOrder order)
    : View(app)
    , m_order(std::move(order))
{
}

void ClientAddNew::activate()
{
    logShown();
    m_app.ToggleTabs(this, false);
}

QVariantMap ClientAddNew::fields() const
{
    QVariantMap texts;
    for (const QString &field : ordering::CustomerDraft::fields())
        texts.insert(field, m_draft.text(field));
    return texts;
}

void ClientAddNew::edit(const QString &field, const QString &text)
{
    m_draft.setText(field, text);
    // The tax number also decides whether a search is possible. Editing the discount keeps the
    // status text, while any other field clears it.
    if (field == TaxNumber)
        touchTaxNumber();
    else
        enter(m_state, field == Discount ? m_status : QString());
}

void ClientAddNew::leave(const QString &field)
{
    if (field != Discount)
        return;
    m_draft.settleDiscount();
    enter(m_state, m_status);
}

void ClientAddNew::touchTaxNumber()
{
    m_canSearch = !m_draft.text(TaxNumber).isEmpty();
    enter(m_state);
}

void ClientAddNew::setTaxCommitted(bool committed)
{
    m_draft.setTaxCommitted(committed);
    enter(m_state);
}

void ClientAddNew::setForeign(bool foreign)
{
    m_draft.setForeign(foreign);
    enter(m_state);
}

void ClientAddNew::search()
{
    dropFocus();
    // The order loses its customer before the outcome is known, so a search without a find leaves
    // it with none. A listed customer is set at once, a vendor's only after it has been stored.
    m_order.removeCustomer();
    const QString taxNumber = m_draft.text(TaxNumber);
    const Value customer = ordering::customerByLeadingDigits(m_app, taxNumber);
    m_listed = customer.isRecord();
    if (m_listed)
        takeListed(customer);
    else
        askVendor(taxNumber);
}

void ClientAddNew::takeListed(const Value &customer)
{
    // An earlier vendor lookup may still be under way, and its answer would replace the customer
    // shown here.
    m_request.cancel();
    m_order.setCustomer(customer);
    showFound(customer);
}

void ClientAddNew::askVendor(const QString &taxNumber)
{
    m_found = {};
    // Stored under the id of whoever was found before, the form would overwrite that customer.
    m_draft = m_draft.asNew();
    m_canSearch = false;
    m_request = lookUpCustomerAtVendor(taxNumber, std::bind_front(&ClientAddNew::takeVendorCustomers, this));
    enter(State::Searching);
}

void ClientAddNew::takeVendorCustomers(const VendorCustomers &customers)
{
    // Any answer, even an empty list, allows the next search. Without one the flag stays as it is,
    // true only if a tax number was entered during the lookup.
    m_canSearch = m_canSearch || customers.has_value();
    if (customers && !customers->empty())
        showFound(customers->front());
    else
        enter(State::Shown, "Ni rezultatov");
}

void ClientAddNew::showFound(const Value &customer)
{
    m_found = customer;
    m_draft = ordering::CustomerDraft(customer);
    enter(State::Shown);
}

void ClientAddNew::apply()
{
    // takeListed() has already set this customer on the order.
    if (m_listed)
        return back();
    dropFocus();
    m_request =
        ordering::saveCustomer(m_app, m_draft.toRecord(), std::bind_front(&ClientAddNew::takeStored, this));
    enter(State::Storing);
}

void ClientAddNew::takeStored(const ordering::StoredCustomer &stored)
{
    // Tested before the record, so that a store of unknown outcome gets its own message. Both
    // failures keep the draft and return to Shown, from where Apply can be tried again.
    if (stored.inDoubt)
        return enter(State::Shown, Lang::labels("no_answer_customer"));
    if (!stored.record)
        return enter(State::Shown, Lang::labels("customer_saving_error"));
    // Set before back(), which hands m_found to the view below.
    m_found = *stored.record;
    m_order.setCustomer(m_found);
    back();
}

void ClientAddNew::enter(State state, const QString &status)
{
    m_state = state;
    m_status = status;
    emit changed();
}

} // namespace qor
