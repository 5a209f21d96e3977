/*
 * Tracks the target of a save or opening, and beside it the name to show, which can differ from
 * the name sent to the register.
 */
#include "single/tables/TableChoice.h"

#include "model/order/PositionName.h"

namespace qor {

TableChoice::TableChoice(const Order &order)
    : m_order(order)
    , m_target(order)
    , m_shown(m_target.name)
{
    // Replaces the copied target by the order's own table if it is stored, or clears the position
    // if not.
    drop();
}

void TableChoice::pick(Id position_id, const QString &name, const Value &row)
{
    aim(position_id, name, row);
    // The register gets such a row's placeholder back unchanged; the waiter reads what the order list shows.
    const bool unnamed = row.isRecord() && !hasOwnName(row) && row["name"].toString() == name;
    call(unnamed ? qor::shownName(row) : name, unnamed);
    m_picked = true;
}

void TableChoice::type(const QString &name)
{
    aim(0, name, {});
    call(name, false);
    m_picked = false;
}

void TableChoice::drop()
{
    if (m_order.invoice_id > 0) {
        aim(m_order.position_id, m_order.name, {});
        call(qor::shownName(m_order), !hasOwnName(m_order));
    } else {
        // The name and the shown text stay. A caller that wants them gone calls type with an empty
        // name first.
        aim(0, m_target.name, {});
    }
    m_picked = false;
}

void TableChoice::aim(Id position_id, const QString &name, const Value &row)
{
    m_target.position_id = position_id;
    m_target.name = name;
    m_target.positionName = name;
    m_target.row = row;
}

void TableChoice::call(const QString &shown, bool unnamed)
{
    m_shown = shown;
    m_unnamed = unnamed;
}

} // namespace qor
