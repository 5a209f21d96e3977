#pragma once

#include "standin/venue/Venue.h"

namespace qor::standin::demo {

/// The café's groups, articles, add-ons, comments and most-used list.
void addMenu(Venue &venue);

} // namespace qor::standin::demo
