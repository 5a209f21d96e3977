#pragma once

#include "ordering/register/Requests.h"

namespace qor::ordering {

enum class SaveResult { Saved, ChangedOnRegister, Unreachable };

/// Stores the current order under the wait overlay, tells the waiter of any failure, and on success takes it
/// off the terminal, also when the screen has gone by then. An order with an amount that cannot be read is
/// not sent, and there is no call.
Subscription save(QORRodod &app, const SaveTarget &target, std::function<void(SaveResult)> done);

} // namespace qor::ordering
