#pragma once

#include "platform/events/EventDispatcher.h"

namespace qor {

/// Loads one of the packaged language files into AppVars::CurrentLanguage.
/// Screens do not make one themselves: they call switchLanguage().
class LanguageParser : public EventDispatcher {
public:
    /// Raised once the new table is in place; never before the constructor has returned.
    static inline const QString PARSED = QStringLiteral("Language.Parsed");

    /// Starts loading the folder with that id, such as "zir.qor-pos/en".
    explicit LanguageParser(const QString &id = QStringLiteral("en"));

    /// The id of the folder that holds the language "en", "sl" or "sr".
    static QString folderId(const QString &code);

    /// Loads at once. A file that is missing or malformed is logged and leaves the previous table in place.
    static bool load(const QString &id);

    /// True once the load has ended and its listeners have returned.
    bool isFinished() const { return m_finished; }

private:
    bool m_finished = false;
    Subscription m_loading;
};

} // namespace qor
