/*
 * Turns packed numbers into colours; rgb ignores the alpha bits, so 0xCB0101 comes out opaque.
 */
#include "components/theme/Colors.h"

#include "platform/value/Value.h"

namespace qor {

QColor rgb(unsigned color)
{
    return QColor::fromRgb(color);
}

QColor colorOf(const Value &field)
{
    return field.isNothing() ? QColor(Qt::transparent) : rgb(field.toUint());
}

} // namespace qor
