#pragma once

#include "standin/venue/Venue.h"

#include <QRect>

namespace qor::standin {

inline constexpr QSize FloorPlanSize(600, 800);

enum class Shape { Square, Round, Billiards };

/// A table where it stands on the floor plan.
struct Seat {
    Id positionId = 0;
    QString name;
    QRect area;
    Shape shape = Shape::Square;
};

struct Room {
    Id placeId = 0;
    QString name;
    bool isOutdoors = false;
    std::vector<Seat> seats;
};

/// The room from above, in a picture format that Qt writes. It has no lettering, so it needs no fonts and no
/// display.
QByteArray drawFloorPlan(const Room &room, const char *format);

/// Adds the place, its tables and its floor plan.
void addRoom(Venue &venue, const Room &room, const QByteArray &floorPlan);

} // namespace qor::standin
