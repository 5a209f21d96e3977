/*
 * Runs the store against real folders below one temporary root and checks the outcome on disk as
 * well as through its calls. A test picks a folder, lets the store choose between the plain
 * fallback file and the encrypted one, then reads the raw bytes back or plants altered ones. Two
 * shared helpers state the rules: one covers ordinary reading and writing, the other a store that
 * must refuse to work and leave its file alone. The current folder and the configuration are
 * global state, so the fixture sets the first and resets the second around each test.
 */
#include "platform/store/LocalStore.h"

#include "platform/config/Configuration.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "support/PrivateBus.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace qor::test {
namespace {

using Kind = LocalStore::Kind;

class LocalStoreTest : public testing::Test {
protected:
    LocalStoreTest() { useFolder("first"); }
    ~LocalStoreTest() override { Configuration::current() = {}; }

    void useFolder(const QString &name) { EXPECT_TRUE(StorageFolder::set(root.filePath(name))); }

    static QStringList filesThere() { return QDir(StorageFolder::path()).entryList(QDir::Files); }
    static QByteArray contentsOf(const char *file) { return *files::read(StorageFolder::path(file)); }
    static void plant(const char *file, const QByteArray &bytes)
    {
        ASSERT_TRUE(files::writeAtomically(StorageFolder::path(file), bytes));
    }

    // Needs a folder without a store, as the first read expects no value at all. A key written as
    // "" must later read as an empty value, which differs from the nullopt of a key never written.
    // DATA is left as "secret token", and the keyring test reads that again from the moved folder.
    static void expectKeysKeptApart()
    {
        EXPECT_EQ(*LocalStore::read("DATA"), std::nullopt);
        EXPECT_EQ(LocalStore::write("DATA", "old").error(), "");
        EXPECT_TRUE(LocalStore::write("LANG", ""));
        EXPECT_TRUE(LocalStore::write("DATA", "secret token"));
        EXPECT_EQ(*LocalStore::read("DATA"), "secret token");
        EXPECT_EQ(*LocalStore::read("LANG"), QByteArray());
    }

    // The reason must occur in the error of kind(), and reading and writing must both fail. The
    // file list is compared as a whole, so a second store created beside the refused one fails the
    // check too.
    static void expectReportedAndLeftAlone(const char *file, const QByteArray &bytes, const QString &reason)
    {
        plant(file, bytes);
        EXPECT_TRUE(LocalStore::kind().error().contains(reason)) << LocalStore::kind().error().toStdString();
        EXPECT_FALSE(LocalStore::read("DATA"));
        EXPECT_FALSE(LocalStore::write("DATA", "new"));
        EXPECT_EQ(filesThere(), QStringList{file});
        EXPECT_EQ(contentsOf(file), bytes);
    }

    QTemporaryDir root;
};

TEST_F(LocalStoreTest, WithoutAKeyringTheFallbackFileServes)
{
    EXPECT_EQ(*LocalStore::kind(), Kind::Fallback);
    expectKeysKeptApart();
    EXPECT_EQ(filesThere(), QStringList{"app.data"});

    // In Qt's permission bits 0x70 is the group and 0x07 is everybody else, so the mask leaves out
    // only the owner's rights.
    const auto ofOthers = QFile::Permissions(0x77);
    EXPECT_FALSE(QFile::permissions(StorageFolder::path()) & ofOthers);
    EXPECT_FALSE(QFile::permissions(StorageFolder::path("app.data")) & ofOthers);
}

TEST_F(LocalStoreTest, ADamagedFallbackFileIsReportedAndLeftAlone)
{
    ASSERT_TRUE(LocalStore::write("DATA", "record"));
    // The list is built before the loop starts, so the shortened copy comes from the intact file
    // and not from one planted by an earlier pass.
    for (const QByteArray &bytes : {contentsOf("app.data").chopped(3), QByteArray(), QByteArray("\x01")})
        expectReportedAndLeftAlone("app.data", bytes, "damaged");
}

TEST_F(LocalStoreTest, AnEncryptedStoreIsNotShadowedWhenTheKeyringIsGone)
{
    // No keyring runs here. Falling back to app.data would hide the encrypted values behind an
    // empty store, so the store has to report the keyring instead.
    expectReportedAndLeftAlone("app.store", "QORSTORE1" + QByteArray(60, 'x'), "keyring");
}

TEST_F(LocalStoreTest, AFolderThatCannotBeMadeIsNoEmptyStore)
{
    // A regular file stands where the parent folder would be, so the folder cannot be created.
    // Reading must then fail, because nullopt would pass for a store without values.
    plant("file", "");
    EXPECT_FALSE(StorageFolder::set(StorageFolder::path("file/folder")));
    EXPECT_FALSE(LocalStore::read("DATA"));
    EXPECT_FALSE(files::writeAtomically(StorageFolder::path("x"), "x"));
}

TEST_F(LocalStoreTest, AFolderForAllUsersIsRefusedAndStaysOpen)
{
    // Mode 1777 lets every user write, as in a shared temporary folder. It must be refused without
    // having its rights narrowed, which the check of WriteOther confirms.
    ASSERT_EQ(QProcess::execute("chmod", {"1777", root.path()}), 0);
    EXPECT_FALSE(StorageFolder::set(root.path()));
    EXPECT_TRUE(QFile::permissions(root.path()) & QFile::WriteOther);
}

TEST_F(LocalStoreTest, WithAKeyringEachFolderIsEncryptedUnderItsOwnKey)
{
    if (ranOnPrivateBus())
        return;
    const RunningKeyring keyring;
    ASSERT_EQ(LocalStore::kind().error(), "");
    EXPECT_EQ(*LocalStore::kind(), Kind::Encrypted);
    expectKeysKeptApart();
    EXPECT_EQ(filesThere(), QStringList{"app.store"});
    const QByteArray first = contentsOf("app.store");
    EXPECT_FALSE(first.contains("secret"));

    useFolder("second");
    expectKeysKeptApart();
    // Joins the first 25 bytes of the second folder's file to the rest of the first's. Each part
    // is intact in itself, yet the mixture must count as damaged.
    const qsizetype head = 25;
    expectReportedAndLeftAlone("app.store", contentsOf("app.store").first(head) + first.sliced(head),
                               "damaged");

    // The first key has to come from the keyring again, as at the next start.
    ASSERT_TRUE(QDir(root.path()).rename("first", "moved"));
    useFolder("moved");
    EXPECT_EQ(*LocalStore::read("DATA"), "secret token");

    // Inverts byte 40, which lies behind the head. The next case keeps only three bytes after the
    // head, and the last keeps nothing.
    QByteArray flipped = first;
    flipped[head + 15] = static_cast<char>(~flipped[head + 15]);
    for (const QByteArray &bytes : {flipped, first.first(head + 3), QByteArray()})
        expectReportedAndLeftAlone("app.store", bytes, "damaged");
    // The replacement is as long as the eight bytes it overwrites, so only the content of the head
    // changes. The error then names the keyring and not damage.
    expectReportedAndLeftAlone("app.store", QByteArray(first).replace(10, 8, "other id"), "keyring");
    Configuration::current().keyring = false;
    expectReportedAndLeftAlone("app.store", first, "configuration");
}

TEST_F(LocalStoreTest, AnInstallationThatBeganOnTheFallbackFilesStaysThere)
{
    if (ranOnPrivateBus())
        return;
    const RunningKeyring keyring;
    // The first write happens with the keyring switched off and creates app.data. Switching it on
    // afterwards must neither hide that record nor add an encrypted file.
    Configuration::current().keyring = false;
    ASSERT_TRUE(LocalStore::write("DATA", "record"));
    Configuration::current().keyring = true;
    EXPECT_EQ(*LocalStore::read("DATA"), "record");
    EXPECT_EQ(filesThere(), QStringList{"app.data"});

    useFolder("only an id so far");
    plant("app.bytes", "id");
    EXPECT_EQ(*LocalStore::kind(), Kind::Fallback);
}

} // namespace
} // namespace qor::test
