#pragma once

#include <QString>

namespace qor {

/// An option kept in the installation record as "<user id>::<true|false>". The device holds one value for
/// each option, so one user's choice replaces another's.
enum class UserFlag { ordersSelf, PAXPayment, graphicalTables, articlesMerge, articleAdd };

namespace UserFlags {

/// The flag's key in the installation record.
QString key(UserFlag flag);

/// On only when it was the current user who switched it on.
bool isOn(UserFlag flag);

/// Whether any user has ever written the flag, on or off.
bool isWritten(UserFlag flag);

/// Writes the current user's choice into AppVars::ClientData. Storing that record is up to the caller.
void set(UserFlag flag, bool on);

} // namespace UserFlags
} // namespace qor
