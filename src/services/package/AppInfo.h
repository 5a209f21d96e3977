#pragma once

#include "platform/value/Value.h"

namespace qor {

/// The text of an element of the app's descriptor, such as "versionNumber"; empty where there is none.
QString descriptorText(const QString &element);

namespace AppVars {
/// A new record {version, description, id}.
Record getAppInfo();
} // namespace AppVars

namespace OperatingSystem {
/// A new record {version, description}.
Record getAppInfo();
} // namespace OperatingSystem

} // namespace qor
