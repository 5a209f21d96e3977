#pragma once

#include "ordering/register/Requests.h"

namespace qor {

/// What the waiter has picked in the tables view. It is kept apart from the order's header, so that neither
/// leaving the view nor a failed save can cost the order its table.
class TableChoice {
public:
    /// Starts on the order's own table, if the register holds it.
    explicit TableChoice(const Order &order);

    /// `row` is the table's position record; a free table of the floor plan has none.
    void pick(Id position_id, const QString &name, const Value &row);
    /// A typed name stands for a new position.
    void type(const QString &name);
    /// A stored order falls back to its own table; any other keeps only the name.
    void drop();

    const ordering::SaveTarget &target() const { return m_target; }
    const Value &row() const { return m_target.row; }
    /// Whether the waiter has pointed at a table or row.
    bool isPicked() const { return m_picked; }

private:
    void aim(Id position_id, const QString &name, const Value &row);

    const Order &m_order;
    ordering::SaveTarget m_target;
    bool m_picked = false;
};

} // namespace qor
