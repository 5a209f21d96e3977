#pragma once

#include "model/order/Article.h"

/// What the logged-in waiter may do. A `check…` function also tells the waiter when the answer is no.
namespace qor::ordering {

/// The highest discount in percent; 0 for a waiter who may give none.
int maxDiscount();

/// A typed discount, held between 0 and the waiter's highest, and never above 100.
double heldDiscount(double percent);

bool mayTakeOver();

/// Whether a table or order is free or the waiter's own, or the waiter may take over those of others.
bool checkMayChoose(const Value &position);

/// The same for a table that counts as free while it holds no order, whoever served it last.
bool checkMaySaveOnto(const Value &position);

/// Whether the waiter may take back what the kitchen has been sent.
bool checkMayRemove();

/// Anyone may lower a line that the register does not hold yet.
bool checkMayLower(const Article &line);

/// The waiter's id while they see only their own orders, else -1.
Value ownOrdersUserId();

} // namespace qor::ordering
