/*
 * Installs terminal records from a file in the storage folder and checks what the terminal holds
 * afterwards. A record starts as the demo one with a single field changed, is encoded as JSON and
 * is installed with an optional theme. The tests then look at the screens shown, the stored master
 * data or the text of the error.
 */
#include "shell/start/Installation.h"

#include "fixtures/TerminalTest.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "platform/store/LocalStore.h"
#include "platform/value/Json.h"
#include "services/store/AppMobileMaster.h"

namespace qor::test {
namespace {

class Installation : public TerminalTest {
protected:
    static Status installText(const QString &text, std::optional<int> theme)
    {
        const QString file = StorageFolder::path("record.json");
        EXPECT_TRUE(files::writeAtomically(file, text.toUtf8()));
        return install(file, theme);
    }

    static QString recordWith(const QString &field, const Value &value)
    {
        Record record = demo::installation();
        record.set(field, value);
        return *json::encode(record);
    }
};

TEST_F(Installation, AFreshTerminalCanBeGivenTheTabbedSet)
{
    ASSERT_TRUE(installText(recordWith("pe_name", ""), 0));
    installation = nullptr;
    logIn();

    EXPECT_EQ(AppVars::IUID, demo::TerminalId);
    EXPECT_EQ(screens.shown, (QStringList{"start", "tabbed"}));
    EXPECT_FALSE(log().contains(demo::Token));
}

TEST_F(Installation, ABadRecordIsNamedAndChangesNothing)
{
    // A good record without a theme goes in first. A bad one, passed with theme 0, would then
    // betray itself by replacing the description or by leaving a theme behind.
    ASSERT_TRUE(installText(recordWith("description", "First"), std::nullopt));
    // Each text is paired with a word that its error must contain. The country is refused in lower
    // case and also with a trailing line break.
    const std::pair<QString, const char *> cases[] = {
        {recordWith("token", {}), "token"},
        {recordWith("registration_app_uid", " "), "registration_app_uid"},
        {recordWith("cmp_taxnum", 12345678), "cmp_taxnum"},
        {recordWith("cmp_country", "si"), "cmp_country"},
        {recordWith("cmp_country", "SI\n"), "cmp_country"},
        {recordWith("members", Array{1, 2}), "members"},
        {"[]", "object"},
        {"{\"cmp_name\": ", "JSON"},
    };
    for (const auto &[text, named] : cases)
        EXPECT_TRUE(installText(text, 0).error().contains(named)) << named;
    EXPECT_TRUE(install("no-such-file.json").error().contains("no-such-file.json"));

    EXPECT_EQ(AppMobileMaster::ReadData()["description"], Value("First"));
    EXPECT_TRUE(AppMobileMaster::ReadData(StoreKey::Theme).isNull());
}

TEST_F(Installation, FailsOnAStoreThatCannotBeRead)
{
    // The record itself is well formed, so the error expected here is the store's. The damage must
    // be in place before the install.
    ASSERT_TRUE(files::writeAtomically(StorageFolder::path(LocalStore::fallbackFile), "damaged"));
    EXPECT_TRUE(installText(recordWith("description", "Bar"), 1).error().contains("cannot be read"));
}

} // namespace
} // namespace qor::test
