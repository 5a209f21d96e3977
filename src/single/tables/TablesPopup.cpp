/*
 * Runs the tables view in its two modes, saving the current order or opening a stored one.
 * Choosing a place drops the choice and loads rows; showRows fills the list first and then the
 * plan from it, and renews the choice against them. Taps reach m_choice through pick, and
 * showChoice then marks the plan and tells the screen. Loading, saving and opening share
 * m_request, which deactivate cancels.
 */
#include "single/tables/TablesPopup.h"

#include "components/theme/Colors.h"
#include "model/ColorArray.h"
#include "model/functions/Shown.h"
#include "model/order/PositionName.h"
#include "model/state/UserFlags.h"
#include "ordering/flows/Open.h"
#include "ordering/flows/Save.h"
#include "ordering/order/Rights.h"
#include "platform/time/Clock.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

#include <algorithm>

namespace qor {
namespace {

/// The palette entry of the first place.
constexpr int firstPlaceColor = 5;

// The result refers into records, or to the absent value when no record matches, so it must not
// outlive the records.
const Value &findBy(const Values &records, QAnyStringView key, Id id)
{
    const auto found =
        std::ranges::find_if(records, [&](const Value &record) { return looseEquals(record[key], id); });
    return found != records.end() ? *found : Value::absent();
}

} // namespace

TablesPopup::TablesPopup(QORRodod &app, Mode mode)
    : View(app)
    , m_mode(mode)
    , m_choice(app.OrderDetails)
{
}

void TablesPopup::activate()
{
    listPlaces();
    m_request = Clock::nextFrame([this] { loadRows(ordering::Overlay::Shown); });
}

void TablesPopup::deactivate()
{
    m_request.cancel();
}

void TablesPopup::listPlaces()
{
    std::vector<Place> places;
    for (const Value &place : m_app.places) {
        // The size is read before the place is added, so the first place takes entry 5 and the
        // second entry 6.
        const unsigned color = ColorArray::getColorAt(firstPlaceColor + int(places.size()));
        places.push_back({place["place_id"].toId(), place["place_name"].toString(), rgb(color)});
    }
    m_places.setRows(std::move(places));
}

QColor TablesPopup::placeColor() const
{
    const auto place = std::ranges::find(m_places.rows(), m_placeId, &Place::id);
    return place != m_places.rows().end() ? place->color : QColor(Qt::transparent);
}

QString TablesPopup::caption() const
{
    if (!SaveMode())
        return m_choice.isPicked() && !m_rows.isPlaceholder(m_choice.row())
                   ? "OTVORI sto\n" + shown::text(shownName(m_choice.row()))
                   : "ODABERI sto";
    const QString name = shown::text(m_choice.shownName());
    // The prompt to choose appears only if there is neither a name nor a pick. A picked table with
    // an empty name still gets the save caption.
    return name.isEmpty() && !m_choice.isPicked() ? "ODABERI ili SNIMI na Novi Sto" : "SNIMI na sto\n" + name;
}

QString TablesPopup::namePrompt() const
{
    return m_choice.isUnnamed() && !m_choice.shownName().isEmpty() ? shown::text(m_choice.shownName())
                                                                   : Lang::inputBoxes("inp_new_order");
}

const Value &TablesPopup::graphicalTable() const
{
    if (m_placeId == AllPlaces || !UserFlags::isOn(UserFlag::graphicalTables))
        return Value::absent();
    return findBy(m_app.graphicalTables.items(), "id", m_placeId);
}

void TablesPopup::choosePlace(double placeId)
{
    dropFocus();
    m_placeId = numbers::toId(placeId);
    m_choice.drop();
    loadRows(ordering::Overlay::Shown);
}

void TablesPopup::loadRows(ordering::Overlay overlay)
{
    // The old rows and plan go before the request starts, so no table of the previous place can be
    // tapped while the new ones load.
    m_loading = true;
    m_failed = false;
    m_rows.setRows({});
    m_plan.clear();
    showChoice();

    // Free tables matter only to a save, and only a place's own are ever listed.
    const auto load = SaveMode() && m_placeId != AllPlaces ? ordering::loadTables : ordering::loadPositions;
    m_request = load(m_app, overlay, [this](const std::optional<Values> &positions) {
        if (positions)
            return showRows(*positions);
        m_loading = false;
        m_failed = true;
        emit changed();
    });
}

void TablesPopup::showRows(const Values &positions)
{
    m_rows.show(m_placeId == AllPlaces ? positions : ordering::tablesOfPlace(positions, m_placeId));
    // The plan is given the rows already narrowed to the chosen place, so the line above has to
    // come first.
    m_plan.show(graphicalTable(), m_rows.rows());
    m_loading = false;
    // Must come before showChoice, which would otherwise mark a table that the new rows may rule
    // out.
    renewChoice();
    showChoice();
}

/// A choice outlasts the reload after a refused save, but what stands on its table may have changed.
void TablesPopup::renewChoice()
{
    if (!m_choice.isPicked())
        return;
    const Id id = m_choice.target().position_id;
    // An id of 0 cannot be looked up among the positions, so the row held by the choice is used
    // again.
    const Value row = id != 0 ? findBy(m_rows.rows(), "position_id", id) : m_choice.row();
    if (!pick(id, m_choice.target().name, row)) {
        // For an order that is not stored, drop keeps the name, so the refused table's name is
        // cleared first. A stored order gets its own table back from drop.
        m_choice.type({});
        m_choice.drop();
    }
}

void TablesPopup::chooseRow(int index)
{
    if (const Value *row = m_rows.at(index))
        pick((*row)["position_id"].toId(), (*row)["name"].toString(), *row);
    showChoice();
}

void TablesPopup::chooseTable(int index)
{
    const PlanTable *table = m_plan.tableAt(index);
    if (!table)
        return;
    // A save may aim at a free table, which has no record. When opening, a tap on a free table
    // drops the choice instead.
    if (SaveMode()) {
        pick(table->id, table->namePlace, table->MatchingOrder);
    } else if (table->MatchingOrder.isRecord()) {
        pick(table->id, table->namePlace, table->MatchingOrder);
        m_app.Vibrate(AppVars::SIGNAL_UP);
    } else {
        m_choice.drop();
    }
    showChoice();
}

/// What may not be saved onto leaves the choice as it was.
bool TablesPopup::pick(Id position_id, const QString &name, const Value &row)
{
    // Both checks apply to a save only, so when opening, the placeholder row can be picked too.
    if (SaveMode() && (m_rows.isPlaceholder(row) || !ordering::checkMaySaveOnto(row)))
        return false;
    dropFocus();
    m_choice.pick(position_id, name, row);
    return true;
}

void TablesPopup::typeName(const QString &name)
{
    m_choice.type(name);
    showChoice();
}

void TablesPopup::showChoice()
{
    // A stored order's own table is a target without being a pick, so the plan gets 0 and does not
    // mark it.
    m_plan.select(m_choice.isPicked() ? m_choice.target().position_id : 0);
    emit changed();
}

void TablesPopup::saveOrder()
{
    dropFocus();
    // After ChangedOnRegister the rows are loaded again and the pick is kept for renewChoice to
    // check. Any result other than these two leaves the view as it stands.
    m_request = ordering::save(m_app, m_choice.target(), [this](ordering::SaveResult result) {
        if (result == ordering::SaveResult::Saved)
            leave();
        else if (result == ordering::SaveResult::ChangedOnRegister)
            loadRows(ordering::Overlay::None);
    });
}

void TablesPopup::openOrder()
{
    // The placeholder row stands for no order to open, so choosing it simply leads back.
    if (m_rows.isPlaceholder(m_choice.row()))
        return leave();
    if (!m_choice.isPicked())
        return showAlertMark("tables_area");
    m_request = ordering::openPosition(m_app, m_choice.row().asRecord(), [this] { leave(); });
}

void TablesPopup::leave()
{
    // Reverses the slide with which the main screen pushed the view: a save came in with SlideLeft
    // and leaves with SlideRight.
    pop(SaveMode() ? Transition::SlideRight : Transition::SlideLeft);
}

} // namespace qor
