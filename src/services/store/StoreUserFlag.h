#pragma once

#include "model/state/UserFlags.h"

namespace qor {

/// Sets the flag for the logged-in user, in place of any other user's, and stores the installation record.
void storeUserFlag(UserFlag flag, bool on);

} // namespace qor
