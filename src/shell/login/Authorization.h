#pragma once

#include <QStringList>

namespace qor::Authorization {

/// Passes when the PIN is that of a user who holds one of the permissions, and makes that user the current
/// one.
bool PINCheck(const QString &pin = {}, const QStringList &permissions = {});

} // namespace qor::Authorization
