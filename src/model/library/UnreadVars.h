#pragma once

#include "platform/value/Value.h"

#include <QDateTime>
#include <QSize>

class QWindow;

/// The members of the global state that taking orders never reads. No vendor address is built in: each is
/// empty, or follows from the configured system server.
namespace qor::AppVars {

// Vendor links and services.
inline QString AdLocal, NewsLocal, OnlineHelp, VendorNotice;
inline QString POSappID, POSpubID, POSappURL;
inline QString BackOfficeAppID, BackOfficePubID, BackOfficeAppURL;
inline const QString SSLSeal, SSLLink, AdServer, NewsServer, PDFtoPrinter, LanguageFlags, TermsURL, Clients;

// Addresses at the system server; empty while none is configured.
QString SysServerSyn();
QString SysServerSynError();
QString SysServerSynOK();
QString SysServerGdt();
QString UpdateServer();
QString SysServerFirstRunEmail();
QString SysServerLog();
QString RSExchangeRates();
QString HRFiscalProxy();
/// {host, port, url}
Record URLMonitor();

// Fiscal state.
inline bool RSFiscalVersion = true;
inline QString RSFiscalVersionOption = QStringLiteral("basicX");
inline bool IsFiscalizingGUILock = false;

// The app and its screen.
extern const QDateTime AppStartTime;
/// The app's window; null while it has none.
QWindow *AppStage();
inline double AppWidth = 0, AppHeight = 0;
inline Value AppStatusBar;
inline bool PopupOnStage = false, OnLine = false, HomeScreen = false, POSScreen = false, LocalHelp = false;
inline bool Upgrade = false, EmbeddedXP = false, LuaInstanceCreated = false, dollar_dollar = false;
inline QString PopupClassName, POSServerIP, CurrentWizzard, z_dollar;
inline std::function<void()> ChangesToSave, ChangesToSave2, CallDestructor;

// Language and locale.
inline Value CurrentKeyboard, CurrentLocalization;
inline QString CurrentLocaleName = QStringLiteral("Slovensko");
inline QString currency_short = QStringLiteral("€");
inline QString currency_long = QStringLiteral("EUR");
extern Record Qor;

// Users.
inline List CurrentUserPermissions;
inline Record LastUser;
inline Value RetainUser;

// Tickets, split bills, sessions and synchronisation.
inline Value BON, SessionCaller;
inline List BON_EXCLUDE, SPLIT_EXCLUDED_BONS, IDLE_SQL, Rainbow;
inline bool SPLIT_EXCLUDE = false, USED_SPLIT_QUANTITY = false, SPLIT_NORMAL_MODE = false;
inline bool SessionChecking = false, SessionDisplaying = false, SyncSTOP = false;
inline int SyncRetry = 0;

// Idling and diagnostics.
inline bool OSIdle = false, Debug = false;
inline QString LastError = QStringLiteral("0");

// Files of the storage folder, none of which the terminal keeps.
inline QString DBFile, LPFile, IOFile, TVFile;
inline Value LPFileCheckSUM;

// Separators and limits.
inline const QString SF_APP = QStringLiteral(">!:");
inline const QString SF_BU = QStringLiteral(">.:");
inline const QString SF_CMP = QStringLiteral(">*:");
inline const QString LL_EMPTY = QStringLiteral("EMPTY");
inline constexpr int LL_FORCE = 10000, LL_BYTES = 123;
inline const QString RestrictCharsSQL = QStringLiteral("^\\^#[]<>{}÷×¤");
inline const QString StringDelimeter = QStringLiteral(")|(");

// Text formats and button sizes.
struct TextFormat {
    QString font; ///< When empty, the usual one.
    int size = 0; ///< When 0, the usual one.
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
};
inline TextFormat TxtFormat{.font = "Verdana", .size = 10, .bold = true};
inline TextFormat TxtFormatRight{.alignment = Qt::AlignRight};
inline TextFormat TxtFormatRightB{.size = 13, .alignment = Qt::AlignRight};
inline TextFormat TxtFormatRightBT{.font = "Segoe UI", .size = 13, .alignment = Qt::AlignRight};
inline constexpr QSize BtnMisc{48, 48}, BtnMiscLong{101, 48}, BtnMini{120, 35}, BtnLong{200, 35};
inline constexpr QSize BtnSplit{62, 62}, BtnSplitLong{132, 62};

// Lists.
/// {id, name} for every country, in the order of the codes.
const List &Countries();
/// {id, name, ratio, board_res, res}, the smallest first.
const List &ScreenResolutions();
inline List MODS, AppProps;
inline Record IconUtilityPlus_local_cache;

} // namespace qor::AppVars
