#pragma once

#include "platform/events/Subscription.h"

namespace qor {

/// Compresses the debug log written so far into "Debug2.log", so that a new log begins, and sends that file
/// to the vendor's debug endpoint if one is configured. Failures are only logged.
///
/// Needs AppVars::IUID. Ending the subscription abandons the transfer, so keep it while the app runs.
Subscription uploadPreviousLog();

} // namespace qor
