/*
 * Serves the table of offered languages and remembers one choice, in memory first and in the store
 * behind it.
 */
#include "services/library/UserLanguage.h"

#include "services/store/AppMobileMaster.h"

namespace qor::AppVars {

namespace {

constexpr auto ChoiceKey = "CurrentLanguage";

struct Language {
    const char *code;
    const char *name;
};

constexpr Language Offered[] = {
    {"sl", "Slovenščina"}, {"en", "UK English"}, {"sr", "Srpski"},
    {"hr", "Hrvatski"},    {"me", "Crnogorski"}, {"hu", "Magyarország"},
    {"bs", "Bosanski"},    {"ng", "Nigerian"},   {"ru", "Русский"},
};

} // namespace

Record GetSupportedLanguages()
{
    Record languages;
    int position = 0;
    for (const auto &[code, name] : Offered) {
        languages.set(code, name);
        // The entry at position 1 gives three fields: en is UK English, id.1 is en, name.1 is UK
        // English.
        languages.set("id." + QString::number(position), code);
        languages.set("name." + QString::number(position), name);
        ++position;
    }
    languages.set("total", position);
    return languages;
}

Record GetUserLanguage()
{
    if (!HeldUserLanguage.isRecord())
        HeldUserLanguage = AppMobileMaster::ReadData(ChoiceKey);
    // A null or a stored text is no record, so the first entry, sl, is held from then on, without
    // being saved.
    if (!HeldUserLanguage.isRecord())
        HeldUserLanguage = Record{{"id", Offered[0].code}, {"name", Offered[0].name}};
    return HeldUserLanguage.asRecord();
}

void SetUserLanguage(const Record &choice)
{
    // The choice is held even when saving fails.
    AppMobileMaster::SaveData(choice, ChoiceKey);
    HeldUserLanguage = choice;
}

} // namespace qor::AppVars
