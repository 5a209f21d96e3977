#pragma once

#include "components/lists/ListModel.h"

#include <vector>

namespace qor {

/// The model of a list that may hold tens of thousands of rows: a role is read only when a delegate asks.
/// Row is something cheap, such as a Value or an index into a list that the role functions know.
template <typename Row>
class LazyRowModel : public ListModel {
public:
    LazyRowModel(std::initializer_list<Role<Row>> roles)
        : ListModel(Role<Row>::names(roles))
        , m_roles(roles)
    {
    }

    const std::vector<Row> &rows() const { return m_rows; }
    /// Null outside the list, so an index from QML can be passed as it comes.
    const Row *at(int row) const { return row >= 0 && row < count() ? &m_rows[row] : nullptr; }

    /// The delegates on screen are kept and read their roles again.
    void setRows(std::vector<Row> rows)
    {
        replace(int(rows.size()), 0, 0, [&] { m_rows = std::move(rows); });
    }

    void refresh() { announceChanged(0, count()); }

protected:
    QVariant cell(int row, int role) const override { return m_roles[role].read(m_rows[row]); }

private:
    std::vector<Role<Row>> m_roles;
    std::vector<Row> m_rows;
};

} // namespace qor
