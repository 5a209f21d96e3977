#include "ordering/order/SplitBill.h"

#include "model/order/BONProcessor.h"
#include "model/order/LineHtml.h"
#include "model/state/UserFlags.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/Journal.h"
#include "ordering/order/Totals.h"

#include <algorithm>
#include <cmath>

namespace qor::ordering {
namespace {

/// A row whose quantity cannot be read stays where it is: a piece of it would go over as a copy that can be
/// read, and be paid.
bool moves(const Article &row)
{
    return hasCountableQuantity(row);
}

/// Only then does joining two rows leave what is owed as it was. A paid add-on counts once for its line, so
/// two lines that carry them stay two; and quantity added to one that cannot be read would be lost.
bool costsTheSame(const Article &a, const Article &b)
{
    return a.article_id == b.article_id && a.priced == b.priced && a.discount == b.discount
           && a.paid_addons.empty() && b.paid_addons.empty() && moves(a) && moves(b);
}

/// Pieces of one register row, in one form.
bool ofTheSameRow(const Article &a, const Article &b)
{
    return a.article_position_uid == b.article_position_uid && a.article_xid == b.article_xid
           && sameForm(a, b);
}

void setQuantity(Article &row, double qty)
{
    // Far finer than quantities are typed, yet 0.3 less 0.1 stays 0.2.
    row.qty = numbers::roundFixed(qty, 9);
}

/// A piece cut off a row. A paid add-on counts once for its line, so the row keeps its paid add-ons: carried
/// by both, they would be owed twice. The register too keeps them with the row until a line that carries them
/// is paid.
Line cutFrom(const Article &row, double qty)
{
    const Line piece = std::make_shared<Article>(row);
    setQuantity(*piece, qty);
    if (!piece->paid_addons.empty()) {
        piece->paid_addons.clear();
        piece->htmlText = LineHtml::withoutPaidAddons(piece->htmlText);
    }
    return piece;
}

void join(Lines &pieces, const Line &piece)
{
    const auto same =
        std::ranges::find_if(pieces, [&](const Line &held) { return ofTheSameRow(*held, *piece); });
    if (same == pieces.end())
        pieces.push_back(piece);
    else
        setQuantity(**same, (*same)->qty + piece->qty);
}

} // namespace

Side opposite(Side side)
{
    return side == Side::Left ? Side::Right : Side::Left;
}

SplitBill::SplitBill(const Lines &order)
    : m_left(copiesOf(order))
    , m_merges(UserFlags::isOn(UserFlag::articlesMerge))
{
}

double SplitBill::SUMSameArticlesQty(const Article &row, Side side) const
{
    double sum = 0;
    for (const Line &line : lines(side))
        sum += line->article_id == row.article_id && moves(*line) ? line->qty : 0;
    return sum;
}

Lines SplitBill::pieces(Side side) const
{
    Lines pieces;
    for (const Line &line : lines(side)) {
        for (const Line &piece : piecesOf(line)) {
            storeLineValue(*piece);
            pieces.push_back(piece);
        }
    }
    return pieces;
}

double SplitBill::total(Side side) const
{
    // Summed row by row of the register, as its rows are priced.
    return totalOf(pieces(side));
}

double SplitBill::value(const Line &line) const
{
    return totalOf(piecesOf(line));
}

bool SplitBill::TransferQuantity(const Article &row, double quantity, Side from)
{
    if (!moves(row) || !(roundedQuantity(quantity) > 0)
        || roundedQuantity(quantity - SUMSameArticlesQty(row, from)) > 0)
        return false;

    // The row itself may be among those that leave.
    const Id article_id = row.article_id;
    Lines &source = rows(from);
    for (auto i = std::ssize(source) - 1; i >= 0 && roundedQuantity(quantity) > 0; --i) {
        if (source[i]->article_id == article_id && moves(*source[i]))
            quantity -= move(from, i, quantity);
    }

    for (const Side side : {Side::Left, Side::Right}) {
        for (const Line &line : lines(side))
            storeLineValue(*line);
    }
    return true;
}

void SplitBill::transferOne(const Article &row, Side from)
{
    TransferQuantity(row, roundedQuantity(row.qty) >= 1 ? 1 : SUMSameArticlesQty(row, from), from);
}

double SplitBill::move(Side from, qsizetype index, double wanted)
{
    Lines &source = rows(from);
    const Line row = source[index];
    if (roundedQuantity(row->qty - wanted) > 0) {
        receive(opposite(from), cutFrom(*row, wanted), takePieces(row, wanted));
        return wanted;
    }

    const double moved = row->qty;
    Lines pieces = piecesOf(row);
    m_joined.erase(row.get());
    source.erase(source.begin() + index);
    receive(opposite(from), row, std::move(pieces));
    return moved;
}

void SplitBill::receive(Side side, const Line &row, Lines pieces)
{
    Lines &target = rows(side);
    // Only the last row that costs the same takes the quantity. One that could not count it with its own
    // leaves it to a row of its own, not to an earlier row.
    auto equal = std::find_if(target.rbegin(), target.rend(),
                              [&](const Line &line) { return m_merges && costsTheSame(*line, *row); });
    if (equal != target.rend() && !isCountableQuantity((*equal)->qty + row->qty))
        equal = target.rend();
    if (equal == target.rend()) {
        target.push_back(row);
        if (pieces.size() != 1 || !ofTheSameRow(*pieces[0], *row))
            m_joined[row.get()] = std::move(pieces);
        return;
    }

    Lines joined = piecesOf(*equal);
    for (const Line &piece : pieces)
        join(joined, piece);
    setQuantity(**equal, (*equal)->qty + row->qty);
    m_joined[equal->get()] = std::move(joined);
}

Lines SplitBill::piecesOf(const Line &row) const
{
    const auto joined = m_joined.find(row.get());
    if (joined == m_joined.end())
        return {std::make_shared<Article>(*row)};

    Lines copies;
    for (const Line &piece : joined->second)
        copies.push_back(std::make_shared<Article>(*piece));
    return copies;
}

Lines SplitBill::takePieces(const Line &row, const double quantity)
{
    Lines left = piecesOf(row);
    Lines taken;
    for (double wanted = quantity; !left.empty() && roundedQuantity(wanted) > 0;) {
        Article &last = *left.back();
        const double part = std::min(wanted, last.qty);
        taken.insert(taken.begin(), cutFrom(last, part));
        wanted -= part;
        setQuantity(last, last.qty - part);
        if (roundedQuantity(last.qty) <= 0)
            left.pop_back();
    }
    setQuantity(*row, row->qty - quantity);
    if (m_joined.contains(row.get()))
        m_joined[row.get()] = std::move(left);
    return taken;
}

} // namespace qor::ordering
