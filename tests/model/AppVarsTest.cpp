/*
 * Checks the state shared through AppVars: flags stored with the id of the user who set them, the
 * lookup of settings by device, and the system server's addresses. Since that state is global, a
 * step builds on what the one before it left behind, and the order of the calls matters.
 */
#include "ModelTest.h"
#include "model/state/UserFlags.h"
#include "platform/config/Configuration.h"

namespace qor::test {
namespace {

using AppVars::SettingValue;
using GlobalState = ModelTest;

Record setting(const char *keyword, const Value &value, const char *device)
{
    return {{"keyword", keyword}, {"value", value}, {"registration_app_uid", device}};
}

bool isOnFor(int userId)
{
    // The user stays current after the call, so a following UserFlags::set writes for whoever was
    // asked about last.
    AppVars::CurrentUser = Record{{"user_id", userId}};
    return UserFlags::isOn(UserFlag::ordersSelf);
}

TEST_F(GlobalState, AFlagIsOnOnlyForTheUserWhoLastSwitchedItOn)
{
    EXPECT_FALSE(isOnFor(15));
    UserFlags::set(UserFlag::ordersSelf, true);
    EXPECT_EQ(AppVars::ClientData["ordersSelf"], "15::true");
    EXPECT_FALSE(UserFlags::isWritten(UserFlag::articlesMerge));
    EXPECT_TRUE(isOnFor(15));
    // The ids 1 and 5 are both parts of "15", so these checks show that the whole id is compared.
    EXPECT_FALSE(isOnFor(1));
    EXPECT_FALSE(isOnFor(5));

    UserFlags::set(UserFlag::ordersSelf, false);
    EXPECT_EQ(AppVars::ClientData["ordersSelf"], "5::false");
    EXPECT_TRUE(UserFlags::isWritten(UserFlag::ordersSelf));
    EXPECT_FALSE(isOnFor(5));
    // A flag holds one value for all users: "5::false" has replaced "15::true", so user 15 has
    // lost the flag too.
    EXPECT_FALSE(isOnFor(15));
}

TEST_F(GlobalState, ASettingIsThisDevicesElseAnyDevices)
{
    AppVars::IUID = "me";
    // Keywords and device ids match whatever their case, so "TOP" for "ME" answers for "top" on
    // "me", ahead of the other device's 20. The stored backslash and n come back as a line break.
    AppVars::Settings.assign({setting("top", "20", "another"), setting("note", "two\\nlines", "me"),
                              setting("TOP", "12", "ME"), setting("Foreign", 7, "another")});

    // With false as the third argument another device's setting does not count; by default it
    // does.
    EXPECT_EQ(SettingValue("foreign", true, false), "");
    EXPECT_EQ(SettingValue("foreign"), "7");
    EXPECT_EQ(SettingValue("top"), "12");
    EXPECT_EQ(SettingValue("note"), "two\nlines");
    EXPECT_EQ(SettingValue("missing"), "");
}

TEST_F(GlobalState, AFoundSettingIsKeptAndAMissIsNot)
{
    AppVars::Settings.assign({setting("top", "20", "")});
    EXPECT_EQ(SettingValue("late"), "");
    EXPECT_EQ(SettingValue("top"), "20");

    AppVars::Settings = List{setting("top", "12", ""), setting("z", "", ""), setting("late", "1", "")};
    // The value found earlier is returned although the list now says 12. It is kept under the
    // exact spelling, so "Top" is looked up afresh.
    EXPECT_EQ(SettingValue("top"), "20");
    EXPECT_EQ(SettingValue("Top"), "12");
    EXPECT_EQ(SettingValue("late"), "1");

    AppVars::Settings.assign({setting("c", "3", ""), setting("b", "2", ""), setting("a", "1", "")});
    EXPECT_EQ(SettingValue("c"), "3");
    // A lookup leaves the list itself sorted by keyword, so an index into Settings does not hold
    // across one.
    EXPECT_EQ(AppVars::Settings.at(0)["keyword"], "a");
}

TEST_F(GlobalState, TheSystemServerHasNoAddressUnlessConfigured)
{
    EXPECT_EQ(AppVars::SysServerPubKey(), "");
    Configuration::current().systemServer = "https://vendor.example/sys/";
    EXPECT_EQ(AppVars::SysServerPubKey(), "https://vendor.example/sys/serve.php?req=spk");
    EXPECT_EQ(AppVars::SysServerCdt(), "https://vendor.example/sys/serve.php?req=cdt");
    // The configuration outlives the test, so it is put back for those that follow.
    Configuration::current() = {};
}

} // namespace
} // namespace qor::test
