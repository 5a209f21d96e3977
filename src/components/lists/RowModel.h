#pragma once

#include "components/lists/ListModel.h"

#include <algorithm>
#include <vector>

namespace qor {

/// Remembers what each row showed, so that a new content redraws only what differs.
class SnapshotModel : public ListModel {
protected:
    using ListModel::ListModel;

    QVariant cell(int row, int role) const override { return m_cells[row][role]; }
    void setCells(std::vector<QVariantList> cells);

private:
    std::vector<QVariantList> m_cells;
};

/// The model of an ordinary list. Hand it all rows after every change; it works out what the views must redo.
///
///     RowModel<Tile> m_tiles{{"name", &Tile::name}, {"hits", [](const Tile &tile) { return hits(tile); }}};
template <typename Row>
class RowModel : public SnapshotModel {
public:
    RowModel(std::initializer_list<Role<Row>> roles)
        : SnapshotModel(Role<Row>::names(roles))
        , m_roles(roles)
    {
    }

    const std::vector<Row> &rows() const { return m_rows; }
    /// Null outside the list, so an index from QML can be passed as it comes.
    const Row *at(int row) const { return row >= 0 && row < std::ssize(m_rows) ? &m_rows[row] : nullptr; }
    /// -1 for one that the list does not hold.
    int indexOf(const Row &row) const
    {
        const auto found = std::ranges::find(m_rows, row);
        return found == m_rows.end() ? -1 : int(found - m_rows.begin());
    }

    void setRows(std::vector<Row> rows)
    {
        m_rows = std::move(rows);
        refresh();
    }

    /// Reads every role again, for rows that point to something that has changed.
    void refresh()
    {
        std::vector<QVariantList> cells(m_rows.size());
        for (size_t i = 0; i < m_rows.size(); ++i) {
            for (const Role<Row> &role : m_roles)
                cells[i].append(role.read(m_rows[i]));
        }
        setCells(std::move(cells));
    }

private:
    std::vector<Role<Row>> m_roles;
    std::vector<Row> m_rows;
};

} // namespace qor
