/*
 * Splits a row by the distance from its right edge: 84 decreases the line, 85 and 174 increase it,
 * and 175 does nothing and returns false.
 */
#include "tabbed/shared/TapZone.h"

namespace qor {
namespace {

// In design pixels.
constexpr double decreaseEnds = 85;
constexpr double increaseEnds = 175;

} // namespace

bool stepByTap(QORRodod &app, const Line &line, double fromRight)
{
    if (fromRight < decreaseEnds)
        ordering::decreaseLine(app, line);
    else if (fromRight < increaseEnds)
        ordering::increaseLine(app, line);
    return fromRight < increaseEnds;
}

} // namespace qor
