#pragma once

#include "platform/Result.h"

namespace qor {

/// The id that this installation was given at its first start; made and stored when this is that start.
Result<QString> installationId();

} // namespace qor
