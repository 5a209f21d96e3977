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

/// What an article's button shows of how much of it the order holds, given as a number's plain text ("2",
/// "1.5"): that text and "×" once its whole part reaches 1, else nothing. A count that cannot be counted,
/// given as the mark, shows the mark.
QString hitsBadge(const QString &count);

} // namespace qor::ordering
