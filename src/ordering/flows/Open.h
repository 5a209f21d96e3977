#pragma once

#include "model/order/Article.h"

namespace qor {
class QORRodod;
}

/// Making a stored order the current one. Both ways tell the waiter of a failure and call back only on
/// success; ending the subscription abandons the opening.
namespace qor::ordering {

/// Fetches the position's lines, then opens it with add-ons and modifiers hung under their lines.
Subscription openPosition(QORRodod &app, const Record &position, std::function<void()> opened);

/// Opens a position whose lines the screen already shows, and takes them as they are.
Subscription takeOverPosition(QORRodod &app, const Record &position, const Lines &lines,
                              std::function<void()> opened);

/// Whether the terminal holds no order in the making; where it does, the waiter is told.
bool checkNoCurrentOrder(const QORRodod &app);

} // namespace qor::ordering
