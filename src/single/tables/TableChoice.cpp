#include "single/tables/TableChoice.h"

namespace qor {

TableChoice::TableChoice(const Order &order)
    : m_order(order)
    , m_target(order)
{
    drop();
}

void TableChoice::pick(Id position_id, const QString &name, const Value &row)
{
    aim(position_id, name, row);
    m_picked = true;
}

void TableChoice::type(const QString &name)
{
    aim(0, name, {});
    m_picked = false;
}

void TableChoice::drop()
{
    if (m_order.invoice_id > 0)
        aim(m_order.position_id, m_order.name, {});
    else
        aim(0, m_target.name, {});
    m_picked = false;
}

void TableChoice::aim(Id position_id, const QString &name, const Value &row)
{
    m_target.position_id = position_id;
    m_target.name = name;
    m_target.positionName = name;
    m_target.row = row;
}

} // namespace qor
