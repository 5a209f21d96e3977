#include "services/language/SwitchLanguage.h"

#include "model/state/AppVars.h"
#include "services/language/LanguageParser.h"
#include "services/store/AppMobileMaster.h"

#include <list>

namespace qor {

namespace {

/// Every choice gets its loader and keeps it until it has finished, so that each caller hears its own.
std::list<LanguageParser> loaders;

LanguageParser &startLoading(const QString &code)
{
    loaders.remove_if([](const LanguageParser &loader) { return loader.isFinished(); });
    const bool isPackaged = code == "sl" || code == "sr";
    LanguageParser &loader = loaders.emplace_back(LanguageParser::folderId(isPackaged ? code : "en"));
    AppVars::CurrentLanguageId = code;
    AppMobileMaster::SaveData(Record{{"id", code}}, StoreKey::Language);
    return loader;
}

} // namespace

void switchLanguage(const QString &code)
{
    startLoading(code);
}

Subscription switchLanguage(const QString &code, std::function<void()> onParsed)
{
    return startLoading(code).on(LanguageParser::PARSED,
                                 [onParsed = std::move(onParsed)](const Event &) { onParsed(); });
}

void cancelLanguageSwitch()
{
    loaders.clear();
}

} // namespace qor
