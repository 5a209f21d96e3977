/*
 * Loads the register's positions, keeps the orders among them and shows those that match the
 * search. On activation the load waits for afterStoring; loadOrders empties the list and hands the
 * result to showOrders, which fills m_loaded and filters it. Filtering starts from m_loaded each
 * time and also emits changed, so typing needs no new load.
 */
#include "tabbed/orders/OrdersView.h"

#include "model/functions/Shown.h"
#include "ordering/flows/Cancel.h"
#include "ordering/register/Positions.h"
#include "ordering/register/RegisterWait.h"
#include "ordering/search/SearchPattern.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "services/store/StoreUserFlag.h"
#include "tabbed/order/OrderDetailView.h"
#include "tabbed/orders/RemoteOrderDetailView.h"

namespace qor {

OrdersView::OrdersView(QORRodod &app)
    : View(app)
    , m_order(app)
{
}

void OrdersView::activate()
{
    m_ownOrders = ordering::applyOwnOrdersRule();
    keep(ordering::afterStoring(m_app, [this] { loadOrders(); }));
}

QString OrdersView::title() const
{
    return Lang::titles("orders") + (m_count ? ": " + QString::number(*m_count) : QString());
}

void OrdersView::loadOrders()
{
    // Clearing and filtering at once empties the screen and withdraws an earlier failure while the
    // new load runs. m_count stays, so the title keeps the old number until the list arrives.
    m_loaded.clear();
    m_failed = false;
    filter();
    m_loading = ordering::loadPositions(m_app, ordering::Overlay::Shown, [this](const auto &positions) {
        if (positions)
            return showOrders(*positions);
        m_failed = true;
        emit changed();
    });
}

void OrdersView::showOrders(const Values &positions)
{
    const Values orders = ordering::ordersOfRegister(positions);
    m_rows.show(orders, ordering::placeholderPosition(Lang::labels("order_list_none")));
    m_loaded = m_rows.rows();
    filter();
    // Counted after the filter: if 12 orders arrive and the search leaves 3, the title says 3, and
    // clearing the search does not raise it. The placeholder row of an empty list is not counted.
    m_count = orders.empty() ? 0 : std::ssize(m_rows.rows());
    emit changed();
}

void OrdersView::setSearch(const QString &text)
{
    m_selected = m_rows.at(0) ? *m_rows.at(0) : Value();
    m_search = text;
    filter();
}

void OrdersView::filter()
{
    ordering::SearchPattern pattern(m_search);
    Values shown = m_loaded;
    std::erase_if(shown, [&](const Value &row) {
        return !pattern.matches(shown::text(row["name"].toString()).toLower());
    });
    m_rows.setRows(std::move(shown));
    emit changed();
}

int OrdersView::selectedRow() const
{
    return m_rows.indexOf(m_selected);
}

void OrdersView::toggleOwnOrders()
{
    m_ownOrders.on = !m_ownOrders.on;
    storeUserFlag(UserFlag::ordersSelf, m_ownOrders.on);
    loadOrders();
}

void OrdersView::view(int row)
{
    // Also the row that typing has selected: it is the very order that the waiter searched for.
    const auto position = m_rows.position(row);
    if (position && (*position)["invoice_id"].toId() != 0)
        push<RemoteOrderDetailView>(*position);
}

void OrdersView::openOrder()
{
    keep(ordering::afterCancel(m_app, [this] { push<OrderDetailView>(); }));
}

void OrdersView::merge()
{
    MessageBox::alert("comming_soon", MessageBox::MB_INFO);
}

} // namespace qor
