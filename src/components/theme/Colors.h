#pragma once

#include <QColor>

namespace qor {

class Value;

/// The colour 0xRRGGBB.
QColor rgb(unsigned color);

/// A record's colour field. A missing one gives transparent, for which a button draws its default border.
QColor colorOf(const Value &field);

} // namespace qor
