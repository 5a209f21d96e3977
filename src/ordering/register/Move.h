#pragma once

#include "platform/value/Value.h"

namespace qor {
class QORRodod;
}

/// Giving an order a new place. Nothing is sent: the order goes there with its next save or payment.
namespace qor::ordering {

/// Joining an open order takes its customer along, if it has one; a table leaves the customer alone.
enum class Destination { OpenOrder, Table };

void moveCurrentOrder(QORRodod &app, const Record &row, Destination destination);
void movePosition(Record position, const Record &row, Destination destination);

} // namespace qor::ordering
