#pragma once

#include "standin/venue/Venue.h"

class QDateTime;

// A terminal sends lines, which may carry their add-ons and modifier inside them. The register keeps flat
// rows.
namespace qor::standin {

/// A new record with the fields of both; those of `changes` win.
Record merged(const Record &record, const Record &changes);

QString timestampOf(const QDateTime &time);
/// The number in a field, or 0 where there is none.
double amountIn(const Value &field);

bool isSubLine(const Value &lineOrRow);
/// The modifier and the add-ons inside a line.
Values extrasOf(const Value &line);

/// Quantity times unit price, less the discount.
double valueOfRow(const Value &row);

/// Stores each line as a row, followed by a row for each of its extras.
void appendLines(Venue &venue, StoredOrder &order, const Values &lines);
/// Takes what the paid lines hold off the rows they name. False where a row is not there or holds less, which
/// leaves the order half taken: work on a copy.
bool takePaidLines(StoredOrder &order, const Values &lines);
/// A copy whose rows can change without changing the order's.
StoredOrder copyOf(const StoredOrder &order);
/// Brings the order up to date with the entries of a kitchen ticket.
void applyChanges(Venue &venue, StoredOrder &order, const Values &changes);

} // namespace qor::standin
