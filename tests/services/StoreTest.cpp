/*
 * Checks what AppMobileMaster saves, reads and logs, both by its answers and by the files left in
 * the storage folder. Values are saved under a key, or under a default one if none is named.
 * Constructing a Master plays one start of the program, which leaves the installation id in the
 * static UAID; a new storage folder plays a new installation.
 */
#include "platform/store/LocalStore.h"
#include "services/ServicesTest.h"
#include "services/store/AppMobileMaster.h"
#include "services/store/StoreUserFlag.h"
#include "support/PrivateBus.h"

#include <QDir>
#include <QRegularExpression>

namespace qor::test {
namespace {

using Store = ServicesTest;
using Master = AppMobileMaster;

TEST_F(Store, KeepsEachKeyApartAndTellsNeverSavedFromNull)
{
    EXPECT_TRUE(Master::ReadData("LANG").isNull());

    EXPECT_TRUE(Master::SaveData(Record{{"cmp_name", "Kavarna Žiga"}, {"members", Array{1, 2}}}));
    EXPECT_TRUE(Master::SaveData(Record{{"id", "en"}, {"stale", true}}, "LANG"));
    // Saving replaces the whole record, so stale must be gone and not merged in.
    EXPECT_TRUE(Master::SaveData(Record{{"id", "sl"}}, "LANG"));
    EXPECT_TRUE(Master::SaveData(nullptr, "PRINTER"));

    EXPECT_EQ(describe(Master::ReadData()), R"({cmp_name: "Kavarna Žiga", members: [1, 2]})");
    EXPECT_EQ(describe(Master::ReadData("LANG")), R"({id: "sl"})");
    // A saved null reads back as an empty string, which keeps it apart from a key never saved.
    EXPECT_EQ(Master::ReadData("PRINTER"), Value(""));
    EXPECT_EQ(Master::storeProblem(), "");
}

TEST_F(Store, MakesTheInstallationIdOncePerInstallation)
{
    device.keepAwake = true;
    const Master firstStart;
    const QString id = Master::UAID;
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}$").match(id).hasMatch());
    EXPECT_EQ(contentsOf("app.bytes"), id.toUtf8());
    EXPECT_FALSE(device.keepAwake);

    // The second start has to find the stored id instead of making another.
    const Master secondStart;
    EXPECT_EQ(Master::UAID, id);

    ASSERT_TRUE(StorageFolder::set(folder.filePath("twin")));
    // The clock has not moved, so an id made from the time alone would be the same in both
    // folders.
    const Master twinAtTheSameMoment;
    EXPECT_NE(Master::UAID, id);
}

TEST_F(Store, WithAKeyringTheIdLiesInTheEncryptedStore)
{
    if (ranOnPrivateBus())
        return;
    // Has to run before the first Master is constructed, and until the last read of the store.
    const RunningKeyring keyring;
    Configuration::current().keyring = true;

    const Master firstStart;
    const QString id = Master::UAID;
    EXPECT_TRUE(Master::SaveData(Record{{"token", "secret"}}));
    const Master secondStart;

    EXPECT_EQ(id.size(), 64);
    EXPECT_EQ(Master::UAID, id);
    EXPECT_EQ(*LocalStore::read("UAID"), id.toUtf8());
    EXPECT_EQ(Master::ReadData()["token"], Value("secret"));
    // No app.bytes here: with a keyring the id is not written to a file of its own.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"app.store"});
}

TEST_F(Store, AnUnreadableStoreIsReportedAndLeftAsItIs)
{
    for (const QString file : {LocalStore::encryptedFile, LocalStore::fallbackFile}) {
        SCOPED_TRACE(qPrintable(file));
        ASSERT_TRUE(StorageFolder::set(folder.filePath(file)));
        // The keyring is off, yet a damaged encrypted file must be reported too, and not passed
        // over for a new fallback file.
        putFile(file, "\x11 damaged");

        const Master start;
        EXPECT_NE(Master::storeProblem(), "");
        EXPECT_TRUE(Master::ReadData().isNull());
        // Saving has to fail, since writing a new store would destroy what might still be
        // recovered.
        EXPECT_FALSE(Master::SaveData(Record{{"id", "en"}}, "LANG"));

        EXPECT_EQ(contentsOf(file), "\x11 damaged");
        EXPECT_EQ(QDir(StorageFolder::path()).entryList(QDir::Files), QStringList({file, "Debug.log"}));
        EXPECT_TRUE(contentsOf("Debug.log").contains("ERROR: LANG was not stored"));
    }
}

TEST_F(Store, ADamagedInstallationRecordIsNotTakenForAMissingOne)
{
    // The store file is intact and only the record under DATA cannot be read. Taking it for
    // missing would let the next save overwrite it.
    ASSERT_TRUE(LocalStore::write("DATA", "\x0A\x0B"));
    const QByteArray before = contentsOf(LocalStore::fallbackFile);

    EXPECT_NE(Master::storeProblem(), "");
    EXPECT_FALSE(Master::SaveData(Record()));
    EXPECT_EQ(contentsOf(LocalStore::fallbackFile), before);
}

TEST_F(Store, AUserFlagIsStoredAtOnceInPlaceOfAnotherUsers)
{
    // The flag holds the id of the user who set it: user 7's entry gives way to "3::true", and the
    // rest of ClientData is stored with it.
    AppVars::ClientData = {{"cmp_name", "Lipa"}, {"ordersSelf", "7::true"}};
    AppVars::CurrentUser = Record{{"user_id", 3}};

    storeUserFlag(UserFlag::ordersSelf, true);

    EXPECT_EQ(describe(Master::ReadData()), R"({cmp_name: "Lipa", ordersSelf: "3::true"})");
}

TEST_F(Store, TheLogGetsOneDatedEntryPerCall)
{
    Master::LogToFile("INFO: čaj\nin kava");
    // 190 days after 24 December is 2 July. The hour moves from 18 to 19 because summer time
    // applies by then.
    clock.advance(std::chrono::days(190));
    Master::LogToFile("");

    EXPECT_EQ(contentsOf("Debug.log"), "Wed Dec 24 18:05:00 GMT+0100 2025 - INFO: čaj\nin kava\r\n"
                                       "Thu Jul 2 19:05:00 GMT+0200 2026 - \r\n");
}

TEST_F(Store, ALogThatCannotBeWrittenStopsNothing)
{
    // A folder of that name makes it impossible to open the log for writing.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Debug.log"));

    Master::LogToFile("INFO: lost");

    EXPECT_TRUE(Master::SaveData(1, "THEME"));
}

TEST_F(Store, DescribesTheMachineInThreeLines)
{
    EXPECT_EQ(Master::MashineDetails(),
              "\nVMver.: 1.0 [Qt 6]\nArch.: x86_64 / 64bit\nOS: Test OS / logged in as 'waiter'");
}

} // namespace
} // namespace qor::test
