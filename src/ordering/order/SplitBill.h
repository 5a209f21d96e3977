#pragma once

#include "model/order/Article.h"

#include <unordered_map>

namespace qor::ordering {

enum class Side { Left, Right };

Side opposite(Side side);

/// A bill that is being split. It works on copies, so the order itself stays whole until a side is paid:
/// leaving the split, in whatever way, is no more than dropping this object.
///
/// A row that has taken in quantity from other rows, as merging does, keeps track of where it came from: the
/// register takes what is paid off the rows that the paid lines name, and a joined row names only one.
class SplitBill {
public:
    /// Everything starts on the left. Where the waiter has merging on, arriving pieces join an equal row.
    explicit SplitBill(const Lines &order);

    /// As the waiter sees them, joined where merging joins them.
    const Lines &lines(Side side) const { return side == Side::Left ? m_left : m_right; }
    /// What the side holds of each register row, under that row's keys and in its form: copies, with their
    /// values stored. Without merging these are copies of the lines.
    Lines pieces(Side side) const;
    /// What is owed for a side: the total of its pieces, which is what its payment charges.
    double total(Side side) const;
    /// What is charged for one of the lines: the total of its pieces, which may differ by a cent from its
    /// quantity times its price where it has joined rows.
    double value(const Line &line) const;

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
    void receive(Side side, const Line &row, Lines pieces);
    /// Copies of what the row stands for; a row that has taken none in stands for itself alone.
    Lines piecesOf(const Line &row) const;
    /// Takes that much off the row's pieces, the last first, and gives what was taken.
    Lines takePieces(const Line &row, double quantity);

    Lines m_left;
    Lines m_right;
    /// The pieces of the rows that have taken in quantity from others.
    std::unordered_map<const Article *, Lines> m_joined;
    bool m_merges;
};

} // namespace qor::ordering
