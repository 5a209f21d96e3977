/*
 * Joins the spots of a graphical table record with the position records into tables that can be
 * drawn over the picture. show decodes the picture and builds the rows, and the roles in the
 * constructor derive price, caption and colours from them. The selected id and the room's height
 * live outside the rows, so they survive a new plan. Table areas stay in the picture's pixels, and
 * zoom tells how to scale them.
 */
#include "components/tables/FloorPlan.h"

#include "model/order/ShownAmounts.h"
#include "ordering/register/Positions.h"

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

/// Positions of a higher type are not tables.
constexpr int lastTableType = 100;
/// The fill of a table with an order on it; a free one has none.
const QColor occupiedColor(0xFFCC66);

double pixels(const Value &field)
{
    // NaN has to be caught first, since clamp would let it through. Beyond that, 20000 becomes
    // 16384 and -20000 becomes -16384.
    const double number = field.toNumber();
    return std::isnan(number)
               ? 0
               : std::clamp<double>(number, -PlanPicture::LongestSide, PlanPicture::LongestSide);
}

Value orderOn(const Value &position_id, const Values &positions)
{
    // Free positions are passed over, and the first occupied one with this id wins. Without a
    // match the value is absent, which marks the table as free.
    const auto found = std::ranges::find_if(positions, [&](const Value &row) {
        return looseEquals(row["position_id"], position_id) && ordering::isOccupied(row);
    });
    return found != positions.end() ? *found : Value();
}

PlanTable tableOf(const Value &spot, const Values &positions)
{
    const QString title = spot["position_name"].toString();
    return {.id = spot["position_id"].toId(),
            .title = title,
            .namePlace = title + " [" + spot["place_name"].toString() + u']',
            .area = {pixels(spot["x"]), pixels(spot["y"]), pixels(spot["width"]), pixels(spot["height"])},
            .MatchingOrder = orderOn(spot["position_id"], positions)};
}

/// The last comes first, so that of two tables that overlap the earlier lies on top.
std::vector<PlanTable> tablesOf(const Values &spots, const Values &positions)
{
    std::vector<PlanTable> tables;
    // Spots A, B, C become rows C, B, A. Entries that are no records are left out, and type 100
    // still counts as a table while 101 does not.
    for (auto spot = spots.rbegin(); spot != spots.rend(); ++spot) {
        if (spot->isRecord() && (*spot)["position_type"].toInt() <= lastTableType)
            tables.push_back(tableOf(*spot, positions));
    }
    return tables;
}

bool isOccupied(const PlanTable &table)
{
    return table.MatchingOrder.isRecord();
}

QString priceOf(const PlanTable &table)
{
    // The empty text for a free table is what makes captionOf leave out the second line.
    return isOccupied(table) ? shown::recordPrice(table.MatchingOrder["price"], /*withSymbol=*/false)
                             : QString();
}

/// What the button is called: its name, and the amount of the order on it.
QString captionOf(const PlanTable &table)
{
    const QString price = priceOf(table);
    return price.isEmpty() ? table.title : table.title + u'\n' + price;
}

} // namespace

// The is_selected role reads m_selectedId whenever it is asked, so select needs no new rows. An id
// of 0 never counts as selected, because 0 stands for no choice.
FloorPlan::FloorPlan()
    : m_tables{
        {"positionId", &PlanTable::id},
        {"title", &PlanTable::title},
        {"namePlace", &PlanTable::namePlace},
        {"area", &PlanTable::area},
        {"price", &priceOf},
        {"caption", &captionOf},
        {"statusColor",
         [](const PlanTable &table) { return isOccupied(table) ? occupiedColor : QColor(Qt::white); }},
        {"statusColorAlpha", [](const PlanTable &table) { return isOccupied(table) ? 1.0 : 0.0; }},
        {"is_selected", [this](const PlanTable &table) { return table.id != 0 && table.id == m_selectedId; }}}
{
}

void FloorPlan::show(const Value &graphicalTable, const Values &positions)
{
    m_picture = PlanPicture::decode(graphicalTable["bytes"].asBytes());
    // Picture and rows are both replaced before the signal, because extent is computed from the
    // two together.
    m_tables.setRows(tablesOf(graphicalTable["positions"].items(), positions));
    emit changed();
}

void FloorPlan::select(Id id)
{
    // The rows themselves stay as they are; only their roles have to be read again.
    if (std::exchange(m_selectedId, id) != id)
        m_tables.refresh();
}

void FloorPlan::setRoomHeight(double height)
{
    if (std::exchange(m_roomHeight, height) != height)
        emit changed();
}

double FloorPlan::zoom() const
{
    // A room 600 high and a picture 1200 high give 0.5. The check also avoids dividing by zero
    // when there is no picture.
    return pictureSize().height() > 0 ? m_roomHeight / pictureSize().height() : 1;
}

QSizeF FloorPlan::extent() const
{
    // Grows to the right and downwards only: a 1000 x 800 picture with a table reaching to 1100,
    // 300 gives 1100 x 800.
    QSizeF extent = pictureSize();
    for (const PlanTable &table : m_tables.rows())
        extent = extent.expandedTo({table.area.right(), table.area.bottom()});
    return extent;
}

} // namespace qor
