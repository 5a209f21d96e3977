#pragma once

#include "platform/Result.h"

/// The app's writable folder, which only its owner may enter.
namespace qor::StorageFolder {

/// Makes the folder where it is missing and closes it to others. It is the storage folder from now on even
/// if that fails, so that nothing is written to another one. Empty means the user's application data folder.
Status set(const QString &folder);

/// The absolute path of a file in the folder, or of the folder itself.
QString path(const QString &name = {});

} // namespace qor::StorageFolder
