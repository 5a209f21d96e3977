#pragma once

#include "platform/Result.h"

/// Whole-file reading and writing. A failure names the file and the system's reason.
namespace qor::files {

Result<QByteArray> read(const QString &path);

/// Replaces the file in one step, so that a power cut leaves the old contents or the new, never a part.
/// The file is its owner's only; missing folders are made.
Status writeAtomically(const QString &path, const QByteArray &bytes);

} // namespace qor::files
