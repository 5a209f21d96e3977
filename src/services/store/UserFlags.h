#pragma once

#include <QString>

namespace qor {

/// Sets a per-user flag ("ordersSelf", "PAXPayment", ...) for the logged-in user, in place of any other
/// user's, and stores the installation record.
void storeUserFlag(const QString &key, bool on);

} // namespace qor
