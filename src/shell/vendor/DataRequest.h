#pragma once

#include "platform/value/Value.h"

namespace qor {

/// The one-line XML document that asks the system server for the data called `name`. It carries the token,
/// tax number and country of the installation record `client`, the time and a description of this device.
QString dataRequestDocument(const Record &client, const QString &name, const QString &payload);

} // namespace qor
