#pragma once

#include <QString>

namespace qor {

class MessageBox;

/// Logs why there is no photo, and tells the waiter.
MessageBox &reportCameraError(const QString &error);

} // namespace qor
