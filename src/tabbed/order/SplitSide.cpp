/*
 * Shows one side's share of a SplitBill as rows and total, and moves quantities of the selected
 * article to the other side. The bill stays with the caller and may be null, which shows an empty
 * list and a total of zero. A successful move only emits transferred; the rows follow when refresh
 * is called, and a move concerns both sides. A typed quantity goes from TransferDialog to
 * transferTyped, and a refused one leads back to the dialog.
 */
#include "tabbed/order/SplitSide.h"

#include "model/formats/Localization.h"
#include "model/formats/TypedNumber.h"
#include "model/order/BONProcessor.h"
#include "model/order/ShownAmounts.h"
#include "ordering/order/Totals.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "tabbed/order/NumberPrompt.h"
#include "tabbed/shared/PaymentMenu.h"

namespace qor {
namespace {

/// A split moves what is typed to the hundredth of a piece.
constexpr int QuantityDecimals = 2;

} // namespace

SplitSide::SplitSide(ordering::Side side)
    : m_side(side)
{
}

void SplitSide::setBill(ordering::SplitBill *bill)
{
    m_bill = bill;
    // Both callbacks lead to code that uses m_bill and m_selected, so an answer given after the
    // bill has changed must not reach them.
    m_question.cancel();
    m_refusal.cancel();
    refresh();
}

void SplitSide::refresh()
{
    m_lines.setRows(m_bill ? m_bill->lines(m_side) : Lines());
    // The old selection is looked up in the new rows; if its row has gone, the index is -1 and
    // none is selected.
    select(selectedRow());
}

int SplitSide::selectedRow() const
{
    return m_lines.indexOf(m_selected);
}

void SplitSide::select(int row)
{
    m_selected = m_lines.line(row);
    emit changed();
}

QString SplitSide::total() const
{
    return shown::price(m_bill ? m_bill->total(m_side) : 0);
}

QString SplitSide::paymentTitle() const
{
    return PaymentMenu::title(total());
}

QString SplitSide::payCaption() const
{
    const QString payment = Lang::labels("payment");
    return m_side == ordering::Side::Left ? "< " + payment : payment + " >";
}

void SplitSide::transferOne()
{
    if (!m_selected)
        return;
    // m_bill needs no null check here: rows come only from a bill, and setBill with null empties
    // the list before it selects anew.
    m_bill->transferOne(*m_selected, m_side);
    emit transferred();
}

void SplitSide::TransferDialog()
{
    if (!m_selected)
        return;
    // A row whose quantity cannot be read stays where it is, so no quantity of it is asked for.
    if (!hasCountableQuantity(*m_selected)) {
        MessageBox::show(MessageBox::MB_OK, aboutSelected(Lang::alerts("split_row_stays.title")),
                         Lang::alerts("split_row_stays.text"), {}, MessageBox::MB_INFO);
        return;
    }
    const QString title = aboutSelected(Lang::alerts("split_transfer_start.title"));
    const QString qty = shown::quantity(m_selected->qty, numbers::toText(m_selected->qty));
    // The prompt tells what OK takes, so that nobody mistakes it for a typed value.
    const double most = m_bill->SUMSameArticlesQty(*m_selected, m_side);
    const QString hint =
        Lang::labels("split_quantity_hint").replace("##QTY##", TypedNumber::shown(most, QuantityDecimals, 0));
    m_question = askForNumber({MessageBox::MB_OKCANCEL, title, title + qty, hint},
                              [this](const QString &typed) { transferTyped(typed); });
}

void SplitSide::transferAll()
{
    MessageBox::alert("comming_soon", MessageBox::MB_INFO);
}

void SplitSide::transferTyped(const QString &typed)
{
    // Text that cannot be read as a number counts as 0, and TransferQuantity decides whether the
    // amount is taken.
    if (m_bill->TransferQuantity(*m_selected, TypedNumber::read(typed, QuantityDecimals).value_or(0), m_side))
        return emit transferred();
    const QString refusal = aboutSelected(Lang::alerts("split_transfer_too_big.title"));
    m_refusal = MessageBox::show(MessageBox::MB_OK, refusal, refusal, {}, MessageBox::MB_CRIT).onOk([this] {
        TransferDialog();
    });
}

QString SplitSide::aboutSelected(QString text) const
{
    return text.replace("##ARTICLE##", m_selected->article_name);
}

} // namespace qor
