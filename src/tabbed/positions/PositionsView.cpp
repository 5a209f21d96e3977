/*
 * Loads open orders and then tables, one after the other, and moves an order to the row that is
 * picked. Each answer starts the next step, so loading ends only when the tables have arrived or
 * either load has failed. A pick moves the position given to the constructor or, without one, the
 * current order.
 */
#include "tabbed/positions/PositionsView.h"

#include "ordering/order/Rights.h"
#include "ordering/register/Positions.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor {

PositionsView::PositionsView(QORRodod &app, std::optional<Record> position)
    : View(app)
    , m_position(std::move(position))
{
}

void PositionsView::activate()
{
    logShown();
    m_app.ToggleTabs(this, false);
    keep(ordering::loadPositions(m_app, ordering::Overlay::None,
                                 std::bind_front(&PositionsView::showOrders, this)));
}

void PositionsView::showOrders(const std::optional<Values> &orders)
{
    if (!orders)
        return fail();
    m_orders.show(*orders, ordering::placeholderPosition(Lang::labels("order_list_none"), -1));
    keep(ordering::loadTables(m_app, ordering::Overlay::None,
                              std::bind_front(&PositionsView::showTables, this)));
}

void PositionsView::showTables(const std::optional<Values> &tables)
{
    if (!tables)
        return fail();
    m_tables.show(*tables, ordering::placeholderPosition(Lang::labels("table_list_none"), -1));
    m_loading = false;
    emit loaded();
}

void PositionsView::fail()
{
    m_loading = false;
    m_failed = true;
    emit loaded();
}

void PositionsView::pick(const std::optional<Record> &row, ordering::Destination destination)
{
    // A missing or refused row returns before pop(), so the screen stays open for another pick.
    if (!row || !ordering::checkMayChoose(*row))
        return;
    if (m_position)
        ordering::movePosition(*m_position, *row, destination);
    else
        ordering::moveCurrentOrder(m_app, *row, destination);
    pop();
}

} // namespace qor
