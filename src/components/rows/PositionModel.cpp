/*
 * Maps position records to the texts and colours that a list's rows show. The constructor ties
 * each role to a function that works on a single record. show replaces the rows and puts a
 * placeholder into a list that would be empty; position filters it out again by comparing with the
 * placeholder of the last show.
 */
#include "components/rows/PositionModel.h"

#include "components/lists/TextRole.h"
#include "components/theme/Colors.h"
#include "model/ColorArray.h"
#include "model/order/PositionName.h"
#include "model/order/ShownAmounts.h"
#include "platform/value/Numbers.h"

namespace qor {
namespace {

/// Where the room begins in a name such as "T1 [Terrace]"; the name's length where it has none.
qsizetype roomStart(const QString &name)
{
    // Both marks must be there: "T1 [Terrace]" splits at 2, while "T1 [Terrace" counts as a name
    // without a room.
    const qsizetype bracket = name.indexOf(" [");
    return bracket >= 0 && name.contains(u']') ? bracket : name.size();
}

QString graphical_position_name(const Value &position)
{
    if (!hasOwnName(position))
        return shownName(position);
    const QString name = position["name"].toString();
    return name.left(roomStart(name));
}

QString graphical_position_place(const Value &position)
{
    if (position["name"].isNothing())
        return {};
    const QString name = position["name"].toString();
    // The room keeps the blank before its bracket; without a room, only the user_name is shown.
    const QString room = name.mid(roomStart(name));
    return (room.isEmpty() ? room : room + u' ') + position["user_name"].toString();
}

QString timeOf(const Value &position)
{
    return position[position["timestamp"].isNothing() ? "loc_timestamp" : "timestamp"].toString();
}

QColor roomColorOf(const Value &position)
{
    // Place 1 takes colour 5 and place 2 colour 6; an id of 0 or less takes colour 0.
    const Id place = position["place_id"].toId();
    return rgb(ColorArray::getColorAt(place > 0 ? place + 4 : 0));
}

} // namespace

PositionModel::PositionModel()
    : RowModel({
        {"name", graphical_position_name},
        {"place", graphical_position_place},
        {"customer", textOf("customer_name")},
        {"total", [](const Value &row) { return shown::recordPrice(row["price_f"]); }},
        {"time", timeOf},
        {"waiterColor", [](const Value &row) { return rgb(ColorArray::waiterColor(row["user_id"].toId())); }},
        {"roomColor", roomColorOf},
        {"hasPictogram", [](const Value &row) { return !looseEquals(row["invoice_status"], -1); }},
    })
{
}

void PositionModel::show(Values positions, const Record &placeholder)
{
    // Stored before setRows, so that isPlaceholder already knows the new one when the rows change.
    m_placeholder = placeholder;
    if (positions.empty())
        positions.push_back(m_placeholder);
    setRows(std::move(positions));
}

std::optional<Record> PositionModel::position(int row) const
{
    const Value *found = at(row);
    return found && !isPlaceholder(*found) ? std::optional(found->asRecord()) : std::nullopt;
}

} // namespace qor
