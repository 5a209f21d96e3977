#pragma once

#include "model/order/Article.h"
#include "platform/events/Subscription.h"

namespace qor {
class QORRodod;
}

namespace qor::ordering {

/// Calls back after every change that this layer makes to the current order, its emptying included.
/// A late reply can change the order at any moment, so a screen redraws from here and not from its own taps.
Subscription onOrderChanged(QORRodod &app, std::function<void()> handler);

/// Stores the running total in the header and tells the listeners.
void announceChange(QORRodod &app);

/// False once the line has been deleted, saved or paid.
bool isInOrder(const QORRodod &app, const Line &line);

/// Lines of their own with the same contents.
Lines copiesOf(const Lines &lines);

} // namespace qor::ordering
