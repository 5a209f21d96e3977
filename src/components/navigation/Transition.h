#pragma once

namespace qor {

/// How one screen gives way to another. With SlideLeft the new one comes in from the right.
enum class Transition { None, SlideLeft, SlideRight, Flip };

} // namespace qor
