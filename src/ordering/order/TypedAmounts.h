#pragma once

#include <QString>

#include <optional>

namespace qor {
class QORRodod;
}

/// The quantities and prices that the waiter may type or step to. The terminal counts the kitchen's entries
/// and writes amounts to the cent; a number beyond that is refused where it is typed, and never reaches a
/// line, where it would pass for one that the register wrote unreadably.
namespace qor::ordering {

/// What the waiter is told of a number that is not taken; nothing for one that is.
using Refusal = std::optional<QString> (*)(double);

/// What the waiter is told of a quantity that cannot be counted with; nothing for one that can.
std::optional<QString> quantityRefusal(double qty);

/// As quantityRefusal, for a field that reads finer than the kitchen is told: a quantity with more than
/// thousandths is refused too, since the kitchen would be told it rounded.
std::optional<QString> fineQuantityRefusal(double qty);

/// What the waiter is told of a unit price above what the terminal takes, where a number would no longer hold
/// each cent; nothing for one that can be taken.
std::optional<QString> priceRefusal(double price);

/// A step of a line by a tap, where no field could show the refusal: false, with a box that says so,
/// when the line would end at a quantity that cannot be counted with.
bool checkStepsTo(const QORRodod &app, double qty);

} // namespace qor::ordering
