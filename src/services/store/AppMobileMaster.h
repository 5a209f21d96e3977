#pragma once

#include "platform/value/Value.h"

namespace qor {

/// The keys of the persistent store.
namespace StoreKey {
inline const QString Data = QStringLiteral("DATA"); ///< The installation record.
inline const QString Language = QStringLiteral("LANG"); ///< {id: "en", "sl" or "sr"}.
inline const QString Theme = QStringLiteral("THEME"); ///< 1 for the single-screen set, 0 for the tabbed.
inline const QString Printer = QStringLiteral("PRINTER"); ///< The chosen printer's record.
} // namespace StoreKey

/// The terminal's memory: the values kept across starts, the installation id and the debug log.
/// All of it lies in the storage folder. The static members serve without an instance.
class AppMobileMaster {
public:
    /// Made once, at start: fills UAID and lets the screen sleep.
    AppMobileMaster();

    /// The installation id, 64 hexadecimal characters; empty where the store cannot be read.
    static inline QString UAID;
    static void UAIDGet();

    /// Replaces the key's value; null is stored as the empty text. A failure is logged and gives false.
    /// A store that cannot be read is never written to.
    static bool SaveData(const Value &value, const QString &key = StoreKey::Data);
    /// Null for a key that was never saved, and where the store cannot be read.
    static Value ReadData(const QString &key = StoreKey::Data);
    /// Why the store exists but cannot be read (its key is unavailable, its bytes are damaged); else empty.
    static QString storeProblem();

    static inline const QString LogFile = QStringLiteral("Debug.log");
    /// Appends one dated line. A log that cannot be written stops nothing.
    static void LogToFile(const QString &message);
    /// What a log line quotes of something that came from outside (a datagram, a reply, a request that
    /// failed): at most QuotedLength characters, and how long a longer one was. The log is uploaded.
    static QString Quote(const QString &text);
    static constexpr qsizetype QuotedLength = 200;

    static QString MashineDetails();
    static QString ServerString();
    /// Empty: the terminal keeps no run statistics.
    static Record GetStats();
};

} // namespace qor
