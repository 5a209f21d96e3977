#pragma once

#include "platform/Result.h"

#include <optional>

namespace qor {

/// Checks the flat JSON installation record in the file and stores it, and the theme if one is given.
/// A failure says what is wrong, naming the field, and leaves the store as it was.
/// Needs the storage folder and the configuration to be set, but no application object and no display.
Status install(const QString &recordFile, std::optional<int> theme = {});

} // namespace qor
