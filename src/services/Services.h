#pragma once

namespace qor {

/// Drops every open box, the overlay, a language load under way and the installation id, so that another
/// terminal can start in the same process. Call it before a clock that was put in place goes away.
void resetServices();

} // namespace qor
