/*
 * Looks a keyword up in the cache first and reads the settings file only when it is not there.
 */
#include "services/library/LocalSettings.h"

#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "platform/value/Json.h"

namespace qor::AppVars {

namespace {

Value readSettings()
{
    const auto text = files::read(StorageFolder::path("settings.json"));
    // A missing file and a malformed one both end as an absent value.
    if (!text)
        return {};
    const auto settings = json::decode(QString::fromUtf8(*text));
    return settings ? *settings : Value();
}

} // namespace

Value SettingsValueJSON(const QString &keyword)
{
    if (CacheSettingsJSON.contains(keyword))
        return CacheSettingsJSON.value(keyword).toString();
    Value value = readSettings()[keyword];
    // A false or absent value is not cached, so the next call reads the file again and notices a
    // change.
    if (value.toBoolean())
        CacheSettingsJSON.insert(keyword, value);
    return value;
}

} // namespace qor::AppVars
