#pragma once

#include "model/order/Article.h"

namespace qor::ordering {

enum class Side { Left, Right };

Side opposite(Side side);

/// A bill that is being split. It works on copies, so the order itself stays whole until a side is paid:
/// leaving the split, in whatever way, is no more than dropping this object.
class SplitBill {
public:
    /// Everything starts on the left. Where the waiter has merging on, arriving pieces join an equal row.
    explicit SplitBill(const Lines &order);

    const Lines &lines(Side side) const { return side == Side::Left ? m_left : m_right; }

    /// How much of the row's article a side holds, in rows whose quantity can be read.
    double SUMSameArticlesQty(const Article &row, Side side) const;

    /// Moves a quantity of the row's article to the other side, taking from the article's last row first.
    /// False, and nothing moves, when it is 0 or less or more than the side holds.
    bool TransferQuantity(const Article &row, double quantity, Side from);

    /// Moves one piece; for a row of less than one, all that the side holds of its article.
    void transferOne(const Article &row, Side from);

private:
    Lines &rows(Side side) { return side == Side::Left ? m_left : m_right; }
    /// Moves as much of one row as is wanted, and gives how much that was.
    double move(Side from, qsizetype index, double wanted);
    void receive(Side side, const Article &row, double quantity);

    Lines m_left;
    Lines m_right;
    bool m_merges;
};

} // namespace qor::ordering
