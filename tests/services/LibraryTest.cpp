/*
 * Checks small library services with the manual clock, fake device and temporary storage folder of
 * the ServicesTest fixture. Replies and timed events come through the event loop and are awaited
 * with eventually; settings, language and device calls are checked as soon as they return. AppVars
 * is static state, so a test that depends on a cached value empties that cache first.
 */
#include "model/library/UnreadVars.h"
#include "services/ServicesTest.h"
#include "services/library/LocalSettings.h"
#include "services/library/OperatingSystem.h"
#include "services/library/PlainData.h"
#include "services/library/TimedEvent.h"
#include "services/library/UserLanguage.h"
#include "standin/vendor/HttpServer.h"

#include <QWindow>

namespace qor::test {
namespace {

using Library = ServicesTest;

TEST_F(Library, ATimedEventArrivesLaterWithItsData)
{
    Value heard;
    const Subscription listening =
        StaticEventDispatcher::on("Later", [&](const StaticEvent &event) { heard = event.Data; });

    dispatchTimedEvent(std::make_shared<StaticEvent>("Later", 7));

    // The handler must not run inside dispatchTimedEvent; the 7 may arrive only once events are
    // processed.
    EXPECT_TRUE(heard.isAbsent());
    EXPECT_TRUE(eventually([&] { return heard == Value(7); }));
}

TEST_F(Library, PlainDataComesBackAsItWasSentOrAsAnError)
{
    // The posted body comes back with one more field, so the reply shows both how the request was
    // encoded and how a bare plus is decoded.
    standin::HttpServer echo(
        [](const auto &request) { return standin::HttpResponse{.body = request.body + "&x=a+b"}; });
    QString outcome;
    const auto send = [&] {
        outcome.clear();
        const Subscription request = SendPlainData(
            QUrl(echo.address()), {{"text", "1+1 = č&100%"}, {"id", Array{1, 2, 3}}},
            [&](const Record &reply) { outcome = describe(reply); },
            [&](const QString &) { outcome = "error"; });
        return eventually([&] { return !outcome.isEmpty(); }) ? outcome : "silence";
    };

    // A form carries only text, so the numbers of the array return as strings. The plus in text
    // survives because it was escaped, while the bare one in x is read as a space.
    EXPECT_EQ(send(), R"({id: ["1", "2", "3"], text: "1+1 = č&100%", x: "a b"})");
    echo.setRefusing(true);
    EXPECT_EQ(send(), "error");
}

TEST_F(Library, OnlyTrueValuesOfTheSettingsFileAreRemembered)
{
    // Looks up a setting before the file exists. That miss must not be remembered, or rows would
    // still be absent once the file is written.
    AppVars::CacheSettingsJSON.clear();
    EXPECT_TRUE(AppVars::SettingsValueJSON("rows").isAbsent());

    putFile("settings.json", R"({"rows": 12, "sound": false})");
    EXPECT_EQ(AppVars::SettingsValueJSON("rows"), Value(12));
    EXPECT_EQ(AppVars::SettingsValueJSON("sound"), Value(false));

    putFile("settings.json", R"({"rows": 20, "sound": true})");
    // The 12 was remembered, so the file's new 20 is not seen, and it now comes back as text. The
    // false was not remembered, so sound is read again.
    EXPECT_EQ(AppVars::SettingsValueJSON("rows"), Value("12"));
    EXPECT_EQ(AppVars::SettingsValueJSON("sound"), Value(true));
}

TEST_F(Library, TheUsersLanguageIsTheFirstOfferedUntilOneIsStored)
{
    const Record offered = AppVars::GetSupportedLanguages();
    EXPECT_EQ(offered["total"], Value(9));
    AppVars::HeldUserLanguage = {};
    EXPECT_EQ(describe(AppVars::GetUserLanguage()), R"({id: "sl", name: "Slovenščina"})");

    AppVars::SetUserLanguage({{"id", offered["id.8"]}, {"name", offered["ru"]}});
    // Without this the answer could come from memory and would not prove that the choice was
    // stored.
    AppVars::HeldUserLanguage = {};
    EXPECT_EQ(describe(AppVars::GetUserLanguage()), R"({id: "ru", name: "Русский"})");
}

TEST_F(Library, TheIconGoesWhereTheSystemHasAPlaceForIt)
{
    const QImage forTray(16, 16, QImage::Format_Mono);
    const QImage forDock(128, 128, QImage::Format_Mono);
    const auto showAt = [&](IconPlace place) {
        device.place = place;
        OperatingSystem::trayIcon(forTray, forDock);
        OperatingSystem::nativeMenu();
        return device.trayIcon.value_or(TrayIcon());
    };

    // None comes first, while the device has no icon yet, so the next check shows that nothing was
    // set.
    showAt(IconPlace::None);
    EXPECT_FALSE(device.trayIcon);
    EXPECT_EQ(showAt(IconPlace::Dock).picture.width(), 128);
    EXPECT_EQ(OperatingSystem::OStype, "nix");

    const TrayIcon icon = showAt(IconPlace::Tray);
    EXPECT_EQ(icon.picture.width(), 16);
    EXPECT_EQ(icon.tooltip, "QOR POS Virud / All rights reserved.");
    EXPECT_EQ(icon.menu.at(1).title, "Close");
    const QWindow window;
    icon.onClicked();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Library, AnIdleUserIsNotedAndLoggedOnlyWhenDebugging)
{
    const Subscription watching = OperatingSystem::setIdle();
    AppVars::Debug = false;
    device.setIdle(true);
    EXPECT_TRUE(AppVars::OSIdle);

    AppVars::Debug = true;
    device.setIdle(false);
    EXPECT_FALSE(AppVars::OSIdle);
    // The whole log is compared: one entry means that the change made while Debug was off wrote
    // nothing.
    EXPECT_EQ(contentsOf("Debug.log"), "Wed Dec 24 18:05:00 GMT+0100 2025 - Mashine: User is ACTIVE\r\n");
}

} // namespace
} // namespace qor::test
