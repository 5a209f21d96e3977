#include "model/state/AppVars.h"

#include "platform/config/Configuration.h"

namespace qor::AppVars {

namespace {

constexpr auto StartLanguageId = "sl";
constexpr auto StartLanguageName = "Slovenščina";
constexpr auto StartLocale = "SI";

Record installationTemplate()
{
    Record record;
    for (const char *key :
         {"cmp_name",       "cmp_address",          "cmp_post",        "cmp_country", "cmp_taxnum",
          "cmp_taxnum_opt", "cmp_matical",          "cmp_taxcommited", "reghash",     "pe_name_only",
          "pe_name",        "pe_address",           "pe_city",         "pe_post",     "pe_place",
          "pe_type",        "pe_logo_image",        "pe_logo_hash",    "buid",        "description",
          "token",          "registration_app_uid", "members"})
        record.set(key, "");
    record.set("internal_hash", nullptr);
    return record;
}

Record emptyServerData()
{
    return {{"pubKey", nullptr}, {"refreshed", 0}};
}

} // namespace

QString IUID;
QString server_IUID;
Record ClientData = installationTemplate();
Value CurrentLanguage;
QString CurrentLanguageId = StartLanguageId;
QString CurrentLanguageName = StartLanguageName;
QString CurrentLocale = StartLocale;
Value CurrentUser;
List Settings;
QHash<QString, QString> CacheSettings;
Record ServerData = emptyServerData();

QString SysServer()
{
    return Configuration::current().systemServer;
}

QString atSystemServer(const QString &path)
{
    return SysServer().isEmpty() ? QString() : SysServer() + path;
}

QString SysServerPubKey()
{
    return atSystemServer("serve.php?req=spk");
}

QString SysServerCdt()
{
    return atSystemServer("serve.php?req=cdt");
}

QString MDSIG()
{
    return Configuration::current().replySignature;
}

void reset()
{
    IUID.clear();
    server_IUID.clear();
    ClientData = installationTemplate();
    CurrentLanguage = {};
    CurrentLanguageId = StartLanguageId;
    CurrentLanguageName = StartLanguageName;
    CurrentLocale = StartLocale;
    CurrentUser = {};
    Settings = List();
    CacheSettings.clear();
    ServerData = emptyServerData();
}

} // namespace qor::AppVars
