#pragma once

#include "platform/value/Value.h"

namespace qor {

/// Whether the reply data to a request that stores something says how far the register got with it: the
/// code or result that the terminal reads of such a reply is there and can be read. Without it, the order or
/// customer may or may not have been stored, as when the register hangs up.
bool saysHowFarItGot(const QString &type, const Value &data);

} // namespace qor
