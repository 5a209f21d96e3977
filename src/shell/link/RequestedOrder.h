#pragma once

#include <QString>

namespace qor {

class QORRodod;
class Value;

/// The order that a save, payment or cancel is about, as the waiter knows it. What is heard of such a request
/// once its wait has gone may come with another order on the screen, so it is told by this.
struct RequestedOrder {
    QString name; ///< Its table or name.
    QString total; ///< Empty for a request that carries none, as a cancel.
};

/// Read from the request's data. A request that does not name the order by its own name, as an invoice of
/// the current order, is about the current order, which it leaves only once its reply has been dealt with.
RequestedOrder requestedOrder(const QORRodod &app, const Value &request);

} // namespace qor
