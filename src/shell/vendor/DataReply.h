#pragma once

#include "platform/value/Value.h"

#include <optional>

namespace qor {

/// The rows of a reply of the system server. Nothing unless it is well-formed XML whose digest shows that its
/// author knows `signature`; an empty signature would show nothing, so it admits no reply. Safe on any input.
std::optional<Values> checkDataReply(const QByteArray &reply, const QString &signature);

} // namespace qor
