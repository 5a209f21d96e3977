#pragma once

#include "platform/value/Value.h"

#include <QHash>

namespace qor::AppVars {

/// Every true value that SettingsValueJSON has found, by keyword.
inline QHash<QString, Value> CacheSettingsJSON;

/// The value under the keyword in "settings.json" of the storage folder; absent without one.
/// A true value is read once only, and comes back as text from then on.
Value SettingsValueJSON(const QString &keyword);

} // namespace qor::AppVars
