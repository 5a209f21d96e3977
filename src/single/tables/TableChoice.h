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

    /// The name field's text. It stays empty for an order saved without a name of its own, which goes on
    /// under the placeholder that stands for none.
    QString typedName() const { return m_unnamed ? QString() : m_target.name; }
    /// What the choice is called on screen; empty for none.
    const QString &shownName() const { return m_shown; }
    /// Whether it is an order saved without a name of its own.
    bool isUnnamed() const { return m_unnamed; }

private:
    void aim(Id position_id, const QString &name, const Value &row);
    void call(const QString &shown, bool unnamed);

    const Order &m_order;
    ordering::SaveTarget m_target;
    bool m_picked = false;
    QString m_shown;
    bool m_unnamed = false;
};

} // namespace qor
