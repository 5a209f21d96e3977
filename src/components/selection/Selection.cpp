/*
 * Keeps a flag beside each record and turns taps into changes of those flags. A tap goes through
 * toggle, which swaps in a changed copy of the rows and announces the record. With a single
 * selection, deselectIfUnchanged then compares the selected record with the one the previous tap
 * left, and clears it if they are equal.
 */
#include "components/selection/Selection.h"

#include "model/order/ShownAmounts.h"

#include <algorithm>

namespace qor {
namespace {

auto field(const char *key)
{
    return [key](const auto &row) { return row.record[key].toString(); };
}

} // namespace

Selection::Selection(Mode mode)
    : m_mode(mode)
    , m_rows{{"selected", &Row::selected},
             {"comment", field("article_comment")},
             {"name", field("article_name")},
             {"price", [](const Row &row) { return shown::asWritten(row.record["price_bruto"]); }},
             {"course", field("walk_name")}}
{
}

void Selection::setRecords(const Values &records, const std::function<bool(const Value &)> &isSelected)
{
    std::vector<Row> rows;
    rows.reserve(records.size());
    for (const Value &record : records)
        rows.push_back({record, isSelected(record)});
    m_rows.setRows(std::move(rows));
}

void Selection::setRecords(const Values &records, const Value &selected)
{
    setRecords(records, [&](const Value &record) { return record == selected; });
    setLastSelectedItem(selectedItem());
}

Value Selection::selectedItem() const
{
    const auto found = std::ranges::find(m_rows.rows(), true, &Row::selected);
    return found == m_rows.rows().end() ? Value(nullptr) : found->record;
}

void Selection::setLastSelectedItem(const Value &record)
{
    // The new value is in place before the signal, so listeners read it; an equal one stays
    // silent.
    if (std::exchange(m_lastSelectedItem, record) != record)
        emit lastSelectedItemChanged();
}

void Selection::tap(int row)
{
    const Row *tapped = m_rows.at(row);
    if (tapped && (allowsSeveral() || !tapped->selected))
        toggle(row);
    // With A selected, a tap on B moves the selection to B. A second tap on B, or one on empty
    // space, toggles nothing, finds B unchanged and clears it.
    if (!allowsSeveral() && allowDeselect)
        deselectIfUnchanged();
}

void Selection::toggle(int row)
{
    // A single selection starts from cleared rows, so the flip below can only switch the row on.
    // The row must exist, which tap has checked.
    std::vector<Row> rows = allowsSeveral() ? m_rows.rows() : withoutSelection();
    rows[row].selected = !rows[row].selected;
    // Copied before the rows are moved away, because the signal still needs it.
    const Row toggled = rows[row];
    m_rows.setRows(std::move(rows));
    emit changed(toggled.record, toggled.selected);
}

void Selection::deselectIfUnchanged()
{
    if (selectedItem() == m_lastSelectedItem)
        m_rows.setRows(withoutSelection());
    setLastSelectedItem(selectedItem());
}

std::vector<Selection::Row> Selection::withoutSelection() const
{
    std::vector<Row> rows = m_rows.rows();
    for (Row &row : rows)
        row.selected = false;
    return rows;
}

} // namespace qor
