#pragma once

#include "model/order/Article.h"

#include <optional>

namespace qor {
class QORRodod;
enum class RequestFailure;
} // namespace qor

/// Reading what the register holds: its tables, the orders on them, and their lines.
namespace qor::ordering {

/// Position records; empty when the register could not be reached or its reply could not be used.
using PositionsHandler = std::function<void(const std::optional<Values> &)>;

enum class Overlay { Shown, None };

/// The orders that the waiter sees, or every table. A shown overlay closes on the reply or reports the
/// failure.
Subscription loadPositions(QORRodod &app, Overlay overlay, PositionsHandler handler);
Subscription loadTables(QORRodod &app, Overlay overlay, PositionsHandler handler);

/// Lines; empty when the register could not be reached or its reply could not be used, which the failure
/// tells apart.
using LinesHandler = std::function<void(const std::optional<Lines> &, RequestFailure)>;

/// The rows of a stored order as lines, add-ons and modifiers among them, without an overlay.
Subscription loadLines(QORRodod &app, const Record &request, LinesHandler handler);

bool isOccupied(const Value &position);

/// One row for each table of a place; of several, the first that holds an order.
Values tablesOfPlace(const Values &positions, Id place_id);

/// The row that stands in an empty list. A screen knows it by its identity, never by its name.
Record placeholderPosition(const QString &name, const Value &invoice_status = {});

/// The orders that the register itself has taken or stored, as opposed to those of other devices.
Values ordersOfRegister(Values positions);

/// The main lines of a stored order, each with its add-ons and modifier hung under it.
Lines withSubLinesAttached(const Lines &rows);

} // namespace qor::ordering
