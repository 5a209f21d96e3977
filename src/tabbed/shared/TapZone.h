#pragma once

#include "ordering/order/LineActions.h"

namespace qor {

/// Acts on a tap in the minus or the plus zone of a line's row, which are told by the distance from its right
/// edge. False for a tap on the rest of the row.
bool stepByTap(QORRodod &app, const Line &line, double fromRight);

} // namespace qor
