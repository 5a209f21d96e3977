/*
 * Fills a list with the register's tables and saves the current order onto a chosen row or under a
 * typed name. Showing the screen starts the load, and its answer either fills the list or marks it
 * failed. A save's result leads back to the first screen, to a fresh load or to the failed state.
 * Loads and saves share one subscription. Changes of the list, the name and the row end in a
 * changed signal, sent after the fields are set.
 */
#include "tabbed/positions/PositionSelectView.h"

#include "model/order/PositionName.h"
#include "ordering/order/Rights.h"
#include "ordering/register/Positions.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor {

PositionSelectView::PositionSelectView(QORRodod &app)
    : View(app)
    , m_target(app.OrderDetails)
    , m_prompt(hasOwnName(app.OrderDetails) || shownName(app.OrderDetails).isEmpty()
                   ? Lang::inputBoxes("inp_new_order")
                   : shownName(app.OrderDetails))
{
    m_target.nameWhenEmpty = AppVars::SafeString;
}

void PositionSelectView::activate()
{
    logShown();
    m_app.ToggleTabs(this, false);
    loadTables();
}

QString PositionSelectView::applyLabel() const
{
    // The prompt stands in only while the name is empty and untouched. Once the waiter has typed
    // and cleared the field, the label ends after the colon.
    const bool showsPrompt = m_target.name.isEmpty() && !m_nameTouched;
    return Lang::buttons("save.label") + ": " + (showsPrompt ? m_prompt : m_target.name);
}

void PositionSelectView::loadTables()
{
    emptyList(ListState::Loading);
    m_waiting = ordering::loadTables(m_app, ordering::Overlay::None,
                                     [this](const auto &tables) { showTables(tables); });
}

void PositionSelectView::showTables(const std::optional<Values> &tables)
{
    if (!tables)
        return emptyList(ListState::Failed);
    m_rows.show(*tables, ordering::placeholderPosition(Lang::labels("order_list_none"), -1));
    m_list = ListState::Ready;
    emit changed();
}

void PositionSelectView::emptyList(ListState state)
{
    m_list = state;
    m_rows.setRows({});
    select(-1);
}

void PositionSelectView::editName(const QString &text)
{
    m_target.name = text;
    m_nameTouched = true;
    select(-1);
}

void PositionSelectView::choose(int row)
{
    const auto position = m_rows.position(row);
    if (!position)
        return;
    dropFocus();
    if (!ordering::checkMayChoose(*position))
        return select(-1);
    // The name goes in before select(), whose changed signal makes QML read both the name and the
    // row.
    m_target.name = (*position)["name"].toString();
    m_nameTouched = true;
    select(row);
}

void PositionSelectView::select(int row)
{
    m_selectedRow = row;
    // A row outside the list, such as the -1 of editName(), leaves an empty Value, so a row chosen
    // earlier cannot stay in the target.
    m_target.row = m_rows.at(row) ? *m_rows.at(row) : Value();
    emit changed();
}

void PositionSelectView::save()
{
    dropFocus();
    // The save takes the place of a list that is still on its way, which can then be asked for again.
    if (m_list == ListState::Loading)
        emptyList(ListState::Failed);
    m_waiting = ordering::save(m_app, m_target, [this](ordering::SaveResult result) { conclude(result); });
}

void PositionSelectView::conclude(ordering::SaveResult result)
{
    if (result == ordering::SaveResult::Saved)
        popToFirst();
    else if (result == ordering::SaveResult::ChangedOnRegister)
        loadTables();
    else if (result == ordering::SaveResult::Unreachable)
        emptyList(ListState::Failed);
}

} // namespace qor
