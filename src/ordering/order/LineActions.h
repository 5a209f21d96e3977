#pragma once

#include "model/order/Article.h"

namespace qor {
class QORRodod;
}

/// One tap's worth of change to the current order. Each changes the lines and the kitchen's entries together.
namespace qor::ordering {

/// The first catalogue record with this id; absent when there is none.
Value findArticle(const QORRodod &app, const Value &article_id);

/// Whether a record is an add-on or a modifier, which is never offered as an article of its own.
bool isAddition(const Value &article);

/// Puts a new line for the article record at the top of the order. The caller vibrates.
Line addLine(QORRodod &app, const Record &article);

/// As addLine, but where the waiter has merging on and an equal line exists, that line grows instead.
Line addOrMergeLine(QORRodod &app, const Record &article);

/// One piece more or fewer, with its vibration; a line that reaches 0 leaves the order. One more that the
/// line could not count with is refused, with a box that says so.
/// False when the waiter may not lower the line and has been told so.
void increaseLine(QORRodod &app, const Line &line);
bool decreaseLine(QORRodod &app, const Line &line);

/// Takes the whole line out, with its vibration. False when the waiter may not and has been told so.
bool deleteLine(QORRodod &app, const Line &line);

/// Gives the header, and every line that takes a discount, the typed discount held to the waiter's limit.
void discountOrder(QORRodod &app, double percent);

/// Attaches the customer with their discount, which also goes onto the lines that take one.
/// Gives that discount, 0 when they have none.
double attachCustomer(QORRodod &app, const Value &customer);

/// The discounts stay as they are.
void detachCustomer(QORRodod &app);

} // namespace qor::ordering
