#include "components/lists/RowModel.h"

#include <algorithm>

namespace qor {

void SnapshotModel::setCells(std::vector<QVariantList> cells)
{
    const int shared = int(std::min(cells.size(), m_cells.size()));
    const int head = int(std::ranges::mismatch(cells, m_cells).in1 - cells.begin());
    const auto lastDiffering =
        std::mismatch(cells.rbegin(), cells.rbegin() + shared - head, m_cells.rbegin());
    const int tail = int(lastDiffering.first - cells.rbegin());

    // Rows that stay in place keep their delegates, which is far cheaper than making new ones.
    std::vector<int> changed;
    for (int row = head; row < shared - tail; ++row) {
        if (cells[row] != m_cells[row])
            changed.push_back(row);
    }
    replace(int(cells.size()), shared - tail, tail, [&] { m_cells = std::move(cells); });
    for (const int row : changed)
        announceChanged(row, row + 1);
}

} // namespace qor
