#pragma once

#include "platform/value/Value.h"

#include <QHash>
#include <QList>

/// The state that every layer reads and writes in place. It sends no notice of a change.
namespace qor::AppVars {

/// This device's registration id.
extern QString IUID;
/// The register's own registration id.
extern QString server_IUID;
/// The installation record: company, venue, registration, register address and the per-user flags.
extern Record ClientData;
/// The language table; absent until a language has been loaded.
extern Value CurrentLanguage;
extern QString CurrentLanguageId;
extern QString CurrentLanguageName;
/// The upper-case country code that selects the number and date formats.
extern QString CurrentLocale;
/// The user record of whoever is logged in; absent before the first login.
extern Value CurrentUser;
/// The register's setting records. SettingValue leaves them sorted.
extern List Settings;
/// Every value that SettingValue has found, by the keyword as it was asked.
extern QHash<QString, QString> CacheSettings;
/// {pubKey, refreshed} of the system server.
extern Record ServerData;

/// Stands for the name of a position that was given none.
inline const QString SafeString = QStringLiteral("__PPVF×nQQ|JJ__");

/// Milliseconds. One value is one buzz; more alternate pause and buzz, beginning with a pause.
using VibrationPattern = QList<int>;
inline const VibrationPattern SIGNAL_ALERT{0, 200, 100, 400};
inline const VibrationPattern SIGNAL_OK{300};
inline const VibrationPattern SIGNAL_APPLY{200};
inline const VibrationPattern SIGNAL_UP{80};
inline const VibrationPattern SIGNAL_MINI{24};
inline const VibrationPattern SIGNAL_DOWN{140};
inline const VibrationPattern SIGNAL_ERROR{0, 600, 200, 600, 200, 600, 200};

/// The system server's base address, ending in "/". It and the addresses below it are empty unless
/// configured.
QString SysServer();
QString atSystemServer(const QString &path);
QString SysServerPubKey();
QString SysServerCdt();
/// The text with which the system server signs its replies.
QString MDSIG();

/// A setting's value for this device, else (with fallback) for any device, else the empty text.
QString SettingValue(const QString &keyword, bool perDevice = true, bool fallback = true);

/// Gives every member its start value again.
void reset();

} // namespace qor::AppVars
