/*
 * Lists the terminal's customers, marks the one that the served order has, and closes once a
 * customer is picked or removed. The form for a new customer works on the same served order and
 * returns what it found.
 */
#include "tabbed/customers/ClientsView.h"

#include "components/lists/TextRole.h"
#include "ordering/order/CurrentOrder.h"
#include "shell/QORRodod.h"
#include "tabbed/customers/ClientAddNew.h"

namespace qor {

ClientsView::ClientsView(QORRodod &app, std::optional<Record> position)
    : View(app)
    , m_order(app, std::move(position))
    , m_rows{{"customerId", textOf("customer_id")},
             {"name", textOf("customer_name")},
             {"address", textOf("customer_address")},
             {"chosen", [this](const Value &customer) { return isChosen(customer); }}}
{
}

void ClientsView::activate()
{
    logShown();
    // Back from the form with a customer, the list closes at once. Without a record it is set up
    // as usual.
    if (returned().isRecord())
        return pop();

    m_app.ToggleTabs(this, false);
    refresh();
    keep(m_app.clients.onChanged([this] { refresh(); }));
    keep(ordering::onOrderChanged(m_app, [this] {
        // The customers are the same, but which one is marked as chosen depends on the order.
        m_rows.refresh();
        emit customerChanged();
    }));
}

void ClientsView::refresh()
{
    m_rows.setRows(m_app.clients.items());
}

bool ClientsView::isChosen(const Value &customer) const
{
    // Without the first test, a record whose id reads as 0 would be marked while the order's
    // customer id is 0.
    return hasCustomer() && customer["customer_id"].toId() == m_order.customerId();
}

void ClientsView::pick(int row)
{
    if (const Value *customer = m_rows.at(row)) {
        m_order.setCustomer(*customer);
        pop();
    }
}

void ClientsView::remove()
{
    m_order.removeCustomer();
    pop();
}

void ClientsView::add()
{
    push<ClientAddNew>(m_order);
}

} // namespace qor
