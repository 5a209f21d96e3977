#include "ordering/order/SplitBill.h"

#include "model/order/BONProcessor.h"
#include "model/state/UserFlags.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/Totals.h"

#include <algorithm>
#include <cmath>

namespace qor::ordering {
namespace {

/// Only then does joining two rows leave what is owed as it was.
bool costsTheSame(const Article &a, const Article &b)
{
    return a.article_id == b.article_id && a.priced == b.priced && a.discount == b.discount;
}

/// A row whose quantity cannot be read stays where it is: a piece of it would go over as a copy that can be
/// read, and be paid.
bool moves(const Article &row)
{
    return hasCountableQuantity(row);
}

void setQuantity(Article &row, double qty)
{
    // Far finer than quantities are typed, yet 0.3 less 0.1 stays 0.2.
    row.qty = numbers::roundFixed(qty, 9);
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
    const bool whole = roundedQuantity(row->qty - wanted) <= 0;
    const double moved = whole ? row->qty : wanted;

    receive(opposite(from), *row, moved);
    if (whole)
        source.erase(source.begin() + index);
    else
        setQuantity(*row, row->qty - moved);
    return moved;
}

void SplitBill::receive(Side side, const Article &row, double quantity)
{
    Lines &target = rows(side);
    const auto equal = std::find_if(target.rbegin(), target.rend(),
                                    [&](const Line &line) { return m_merges && costsTheSame(*line, row); });
    if (equal != target.rend())
        setQuantity(**equal, (*equal)->qty + quantity);
    else
        setQuantity(*target.emplace_back(std::make_shared<Article>(row)), quantity);
}

} // namespace qor::ordering
