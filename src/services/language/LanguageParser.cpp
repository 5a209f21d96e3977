/*
 * Reads a packaged language file, parses it and puts the table into AppVars. The constructor
 * leaves this to the next frame, so that its caller can first attach a listener, while load() does
 * it at once.
 */
#include "services/language/LanguageParser.h"

#include "model/state/AppVars.h"
#include "platform/files/Files.h"
#include "platform/time/Clock.h"
#include "services/language/Lang.h"
#include "services/language/LanguageTable.h"
#include "services/store/AppMobileMaster.h"

namespace qor {

namespace {

Result<Record> readTable(const QString &id)
{
    // The id "zir.qor-pos/en" gives ":/language/zir.qor-pos/en/language.xml". Resource paths are
    // case-sensitive, hence the lower case.
    const auto xml = files::read(":/language/" + id.toLower() + "/language.xml");
    if (!xml)
        return Failure{"language error"};
    return parseLanguageTable(*xml);
}

} // namespace

LanguageParser::LanguageParser(const QString &id)
    : m_loading(Clock::nextFrame([this, id] {
        if (load(id))
            dispatchEvent(Event(PARSED));
        // Set after a failure too, but not before the listeners return: startLoading() destroys
        // finished loaders, and a listener that switches language again would destroy this one in
        // mid-dispatch.
        m_finished = true;
    }))
{
    AppVars::CurrentLanguageId = id;
}

QString LanguageParser::folderId(const QString &code)
{
    return "zir.qor-pos/" + code;
}

bool LanguageParser::load(const QString &id)
{
    const auto table = readTable(id);
    if (!table) {
        AppMobileMaster::LogToFile(QString("ERROR: %1 (%2)").arg(table.error(), id));
        return false;
    }
    AppVars::CurrentLanguageName = (*table)["language"].toString();
    AppVars::CurrentLanguage = *table;
    Lang::changed().raise();
    return true;
}

} // namespace qor
