/*
 * Prepares position records for a table list, one function per role. show puts a translated
 * placeholder into a list that would be empty, and the placeholder role lets the rows tell it
 * apart.
 */
#include "components/tables/TableRows.h"

#include "components/lists/TextRole.h"
#include "model/order/PositionName.h"
#include "model/order/ShownAmounts.h"
#include "ordering/register/Positions.h"
#include "services/language/Lang.h"

#include <algorithm>

namespace qor {
namespace {

QString timeAndCustomer(const Value &row)
{
    // Gives "12:30 | Guest", or "12:30" alone without a customer.
    const QString customer = row["customer_name"].toString();
    return row["timestamp"].toString() + (customer.isEmpty() ? QString() : " | " + customer);
}

} // namespace

TableRows::TableRows()
    : LazyRowModel{{"name", [](const Value &row) { return shownName(row); }},
                   {"price", [](const Value &row) { return shown::recordPrice(row["price"]); }},
                   {"misc", &timeAndCustomer},
                   {"waiter", textOf("user_name")},
                   {"occupied", &ordering::isOccupied},
                   {"placeholder", [this](const Value &row) { return isPlaceholder(row); }}}
{
}

void TableRows::show(Values positions)
{
    if (positions.empty()) {
        // Made anew each time, so its text follows the current language, and stored before setRows
        // so that the placeholder role recognises it.
        m_placeholder = ordering::placeholderPosition(Lang::labels("order_list_none"));
        positions.push_back(m_placeholder);
    }
    setRows(std::move(positions));
}

int TableRows::indexOf(const Value &row) const
{
    // Compares whole values, and the first equal row wins.
    const auto found = std::ranges::find(rows(), row);
    return found != rows().end() ? int(found - rows().begin()) : -1;
}

} // namespace qor
