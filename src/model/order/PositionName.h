#pragma once

#include <QString>

namespace qor {

class Value;
struct Order;

// An order saved without a name of its own carries a placeholder as its name, and as loc_name the name that
// the terminal showed for it then ("New table"). Every screen calls it by that.

/// Whether the order or table was saved under a name of its own.
bool hasOwnName(const Value &position);
bool hasOwnName(const Order &order);

/// Its name as screens show it: its own, or else its loc_name.
QString shownName(const Value &position);
QString shownName(const Order &order);

/// Its own name; the empty text for one saved without.
QString ownName(const Order &order);

} // namespace qor
