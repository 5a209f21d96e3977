#pragma once

#include "platform/value/Value.h"

namespace qor::AppFunctions {

/// Writes a file of the storage folder: a text in the charset, a Boolean as one byte, bytes as they are, and
/// anything else as one AMF3 value. The mode is "write", "append", or "update" (from the start, without
/// cutting). With async the writing waits until the caller has returned to the event loop. A failure goes
/// unreported.
void FilePutContents(const QString &filename, const Value &contents,
                     const QString &mode = QStringLiteral("write"), bool async = true,
                     const QString &charset = QStringLiteral("UTF-8"));

} // namespace qor::AppFunctions
