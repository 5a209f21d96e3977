/*
 * Enters a room in a venue twice over: as plain tables, by which orders find their place, and as
 * records for the terminal, joined by the place id.
 */
#include "standin/venue/Rooms.h"

namespace qor::standin {

// Appends without looking for the place, so call it once per room. Growing the tables may move
// them, which ends pointers from Venue::table.
void addRoom(Venue &venue, const Room &room, const QByteArray &floorPlan)
{
    List positions;
    for (const Seat &seat : room.seats) {
        // The room's name is added here alone; the position record keeps the bare name.
        venue.tables.push_back({seat.positionId, room.placeId, seat.name + " [" + room.name + ']'});
        positions.addItem(Record{{"position_id", seat.positionId},
                                 {"position_name", seat.name},
                                 {"place_name", room.name},
                                 {"position_type", 1},
                                 {"x", seat.area.x()},
                                 {"y", seat.area.y()},
                                 {"width", seat.area.width()},
                                 {"height", seat.area.height()}});
    }
    venue.places.addItem(Record{{"place_id", room.placeId}, {"place_name", room.name}});
    venue.graphicalTables.addItem(
        Record{{"id", room.placeId}, {"bytes", floorPlan}, {"positions", positions}});
}

} // namespace qor::standin
