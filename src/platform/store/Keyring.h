#pragma once

#include "platform/Result.h"

/// The system's keyring. Both calls wait for its answer, which may take the user's password.
namespace qor::keyring {

Result<QByteArray> read(const QString &entry);

/// False when the system has no keyring; a failure when it has one and that refuses.
Result<bool> write(const QString &entry, const QByteArray &secret);

} // namespace qor::keyring
