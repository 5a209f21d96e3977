#pragma once

namespace qor {

/// The parts of an order line's row.
enum class TapZone { Decrease, Increase, Open };

/// By the tap's distance from the row's right edge, in design pixels.
constexpr TapZone tapZoneAt(double fromRight)
{
    constexpr double decreaseEnds = 85;
    constexpr double increaseEnds = 175;
    if (fromRight < decreaseEnds)
        return TapZone::Decrease;
    return fromRight < increaseEnds ? TapZone::Increase : TapZone::Open;
}

} // namespace qor
