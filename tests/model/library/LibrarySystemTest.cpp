/*
 * Checks reading of files, the folder chooser, and the addresses derived from the configuration.
 * Files live in a temporary storage folder and the device is a fake, so no real dialog opens.
 */
#include "model/library/Cases.h"
#include "model/library/UnreadVars.h"
#include "model/library/collections/Searches.h"
#include "model/library/system/Desktop.h"
#include "model/library/system/FileReading.h"
#include "platform/config/Configuration.h"
#include "platform/device/FakeDevice.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"

#include <QTemporaryDir>
#include <QUrl>

using namespace qor;
using namespace qor::AppFunctions;
using test::expectAll;

TEST(LibrarySystem, ReadsFilesByNameOrUrl)
{
    const QTemporaryDir folder;
    // Must succeed before anything is written, or the note could end up outside the temporary
    // folder; hence ASSERT and not EXPECT.
    ASSERT_TRUE(StorageFolder::set(folder.path()));
    ASSERT_TRUE(files::writeAtomically(StorageFolder::path("a note"), "čaj"));
    // FileReadString takes a name in the storage folder, while FileReadBytes wants a URL, with the
    // space encoded, and gives nothing for a bare name. A folder reads as empty, and /dev/zero has
    // no end, so reading until the end would never return.
    expectAll({
        {FileReadString("a note"), "čaj"},
        {FileReadBytes("a note"), QByteArray()},
        {FileReadBytes(QUrl::fromLocalFile(folder.filePath("a note")).toEncoded()), QByteArray("čaj")},
        {FileReadString("."), ""},
        {FileReadBytes("file:///dev/zero"), QByteArray()},
    });
}

TEST(LibrarySystem, AsksTheDevice)
{
    FakeDevice device;
    device.chosenPath = "/menus";
    std::optional<QString> chosen;
    const Subscription choice = BrowseForDirectory([&](const auto &path) { chosen = path; });
    // The answer may arrive after the call has returned, so the test waits for it before looking
    // at the path.
    ASSERT_TRUE(test::eventually([&] { return chosen.has_value(); }));
    EXPECT_EQ(chosen, "/menus");
    EXPECT_EQ(device.fileRequests.first().kind, FileRequest::Kind::Folder);
    EXPECT_EQ(mmToPixels(10), 126);
}

TEST(LibrarySystem, NamesCountriesAndConfiguredAddresses)
{
    const auto nameOf = [](const char *code) {
        return ExtractObjectsByPropVal(AppVars::Countries(), "id", code).at(0)["name"];
    };
    // The table uses its own codes: the United Kingdom is UK, not GB, and SR is a part of Bosnia.
    // An unknown code gives an empty Value. Without a configured server the log address stays
    // empty.
    expectAll({
        {nameOf("UK"), "UNITED KINGDOM"},
        {nameOf("GB"), Value()},
        {nameOf("SR"), "BOSNA I HERCEGOVINA"},
        {AppVars::SysServerLog(), ""},
    });

    Configuration::current().systemServer = "https://vendor.example/";
    expectAll({
        {AppVars::SysServerLog(), "https://vendor.example/serve.php?req=log"},
        {AppVars::URLMonitor()["host"], "vendor.example"},
    });
    // The configuration is shared by the whole process, so the address must not stay for later
    // tests.
    Configuration::current().systemServer.clear();
}
