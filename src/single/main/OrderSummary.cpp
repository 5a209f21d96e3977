/*
 * Keeps the texts and rows that the main screen shows for the current order, together with the
 * selected line. The texts are copies that stay as they are until refresh, while the selected row
 * is looked up anew at each call.
 */
#include "single/main/OrderSummary.h"

#include "model/functions/Shown.h"
#include "model/order/PositionName.h"
#include "model/order/ShownAmounts.h"
#include "ordering/order/Totals.h"
#include "shell/QORRodod.h"

namespace qor {
namespace {

QString nameOf(const Order &order)
{
    const QString name = shown::text(shownName(order));
    return name.isEmpty() ? QStringLiteral("Novi sto") : name;
}

/// "[-10%]Bistro Nord"
QString customerOf(const Order &order)
{
    if (order.customer_id == 0)
        return {};
    // A customer without a discount is shown by name alone, with no bracket.
    const bool discounted = Value(order.discount).toBoolean();
    return (discounted ? "[-" + numbers::toText(order.discount) + "%]" : QString())
           + shown::text(order.customer_name);
}

} // namespace

OrderSummary::OrderSummary(QORRodod &app)
    : m_app(app)
{
    refresh();
}

void OrderSummary::refresh()
{
    m_rows.setRows(m_app.OrderArticles);
    m_name = nameOf(m_app.OrderDetails);
    m_total = shown::price(ordering::CalculateTotal(m_app));
    m_customer = customerOf(m_app.OrderDetails);
    emit changed();
}

int OrderSummary::selectedRow() const
{
    // The line is stored, not its number, so a line that moves from row 3 to row 2 stays selected.
    return m_rows.indexOf(m_selected);
}

Line OrderSummary::selectedLine() const
{
    return selectedRow() < 0 ? nullptr : m_selected;
}

void OrderSummary::selectRow(int row)
{
    if (const Line *line = m_rows.at(row))
        reveal(*line);
}

void OrderSummary::reveal(const Line &line)
{
    m_selected = line;
    emit changed();
    // A line that is not among the rows has no place to scroll to, so only changed is sent.
    if (const int row = selectedRow(); row >= 0)
        emit revealed(row);
}

} // namespace qor
