/*
 * Starts a terminal with different installations, stores, languages and networks, and checks what
 * it publishes, shows and logs. Installation, stored data and configuration are put in place
 * before start(), which acts on them; datagrams are sent after it, once the discovery port is
 * known. The last tests exercise the discovery socket and the logging of uncaught errors without a
 * terminal.
 */
#include "fixtures/BusRecorder.h"
#include "fixtures/TerminalTest.h"
#include "model/QORProtocol.h"
#include "platform/config/Configuration.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "platform/store/LocalStore.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"
#include "shell/discovery/QORUDPBroadcast.h"
#include "shell/start/PlatformNotices.h"
#include "shell/start/StartScreenState.h"

#include <QFile>
#include <QNetworkDatagram>

namespace qor::test {
namespace {

using Stage = StartScreenState::Stage;
using StartUp = TerminalTest;

TEST_F(StartUp, PublishesTheInstallationAndWaitsForARegister)
{
    installation.asRecord().set("cmp_country", "RS");
    start();

    EXPECT_EQ(AppVars::IUID, demo::TerminalId);
    EXPECT_EQ(AppVars::CurrentLocale, "RS");
    EXPECT_EQ(screens.shown, QStringList{"start"});
    EXPECT_EQ(app.startScreen().stage(), Stage::Waiting);
    EXPECT_EQ(device.vibrations, QList<QList<int>>{AppVars::SIGNAL_ALERT});
    EXPECT_TRUE(QFile::exists(StorageFolder::path("Debug2.log")));

    device.setIdle(true);
    EXPECT_TRUE(log().contains("APP: userIdleHandler"));
}

// A stored id wins and is written back in lower case, even hr, which goes by the name English. An
// empty id leaves the choice to the device, whose languages are tried in order: en-GB is passed
// over for sr-RS, and en remains when none matches. With nothing stored, the device's sl-SI is not
// considered.
TEST(StartUpLanguage, ComesFromTheStoreOrElseTheDevice)
{
    const struct {
        Value stored;
        QStringList ofDevice;
        const char *id;
        const char *name;
    } cases[] = {
        {nullptr, {"sl-SI"}, "en", "English"},
        {Record{{"id", "SL"}}, {"en-GB"}, "sl", "Slovenščina"},
        {Record{{"id", "HR"}}, {"sl-SI"}, "hr", "English"},
        {Record{{"id", ""}}, {"sr-RS", "sl-SI"}, "sl", "Slovenščina"},
        {Record{{"id", ""}}, {"en-GB", "sr-RS"}, "sr", "Srpski"},
        {Record{{"id", ""}}, {"de-AT"}, "en", "English"},
    };
    for (const auto &[stored, ofDevice, id, name] : cases) {
        // Each row needs a new terminal, as the language is settled during start().
        Terminal terminal;
        terminal.device.languages = ofDevice;
        if (stored.isRecord())
            AppMobileMaster::SaveData(stored, StoreKey::Language);
        terminal.start();

        EXPECT_EQ(AppVars::CurrentLanguageName, name) << id;
        EXPECT_EQ(AppVars::CurrentLanguageId, id);
        EXPECT_EQ(AppMobileMaster::ReadData(StoreKey::Language)["id"], Value(id));
    }
}

TEST_F(StartUp, SaysSoWhenNothingIsInstalled)
{
    installation = nullptr;
    start();

    EXPECT_EQ(screens.shown, QStringList{"start"});
    EXPECT_EQ(app.startScreen().stage(), Stage::NotInstalled);
    EXPECT_EQ(app.discoveryPort(), 0);
    EXPECT_TRUE(AppMobileMaster::ReadData().isNull());
}

// A damaged store is told apart from a missing installation, and the start leaves the bytes of the
// file unchanged.
TEST_F(StartUp, LeavesAnUnreadableStoreAsItIs)
{
    const QString store = StorageFolder::path(LocalStore::fallbackFile);
    ASSERT_TRUE(files::writeAtomically(store, "damaged"));
    installation = nullptr;
    start();

    EXPECT_EQ(app.startScreen().stage(), Stage::StoreUnreadable);
    EXPECT_EQ(*files::read(store), "damaged");
}

TEST_F(StartUp, NamesTheVenueAndCutsOnlyALongCompanyName)
{
    start();
    // Ninety characters are the longest name shown whole; 91 are cut to 89 and three dots. An
    // empty pe_name gives way to pe_name_only.
    const QString longest(90, 'c');
    AppVars::ClientData = {
        {"description", "Bar"}, {"pe_name", "Lipa"}, {"pe_name_only", "L"}, {"cmp_name", longest}};
    EXPECT_EQ(app.startScreen().company(), "'Bar' Lipa\n" + longest);

    AppVars::ClientData.set("pe_name", "");
    AppVars::ClientData.set("cmp_name", longest + "c");
    EXPECT_EQ(app.startScreen().company(), "'Bar' L\n" + QString(89, 'c') + "...");
}

TEST_F(StartUp, TakesTheSenderOfAnAnnouncementAsTheRegister)
{
    start();
    standIn.misbehave({Fault::NeverAnswer});
    const BusRecorder hellos(QORUDPBroadcastEvent::RAVOZU_HELLO);
    QUdpSocket sender;
    for (const char *text : {"hello 5515", "at 10.9.8.7:5515 today", "muted :5515"})
        sender.writeDatagram(text, QHostAddress::LocalHost, app.discoveryPort());
    ASSERT_TRUE(eventually([&] { return standIn.count("Settings") == 1; }));

    EXPECT_EQ(hellos.count, 1);
    EXPECT_EQ(app.startScreen().stage(), Stage::Connecting);
    EXPECT_EQ(app.startScreen().ip(), "127.0.0.1 (discovered)");
    EXPECT_EQ(AppMobileMaster::ReadData()["serverIP"], Value("127.0.0.1"));
    EXPECT_FALSE(log().contains("muted"));
}

TEST_F(StartUp, LogsLittleOfLongAnnouncementsFromARegisterThatRefuses)
{
    start();
    standIn.misbehave({Fault::Refuse});
    const QByteArray announcement = "QOR POS:5515 " + QByteArray(64'000, 'x');
    QUdpSocket sender;
    constexpr int Announcements = 50;
    for (int i = 0; i < Announcements; ++i) {
        sender.writeDatagram(announcement, QHostAddress::LocalHost, app.discoveryPort());
        // The prefix has 13 characters, which with 64,000 more make 64,013. The log gives this
        // length in place of the text. The next announcement waits until the attempt is over.
        ASSERT_TRUE(eventually([&] { return log().count("[64013 characters]") == i + 1; }));
        ASSERT_TRUE(eventually([&] { return !app.synchronizing; }));
    }
    EXPECT_LT(log().size(), Announcements * 2000);
}

TEST_F(StartUp, AlertsWhenTheDiscoveryPortIsTaken)
{
    QUdpSocket other;
    // Port 0 lets the system pick a free port, which is then configured for the terminal.
    // DontShareAddress makes the terminal's own bind fail.
    ASSERT_TRUE(other.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
    Configuration::current().discoveryPort = other.localPort();
    start();

    EXPECT_TRUE(awaitDialog().message().startsWith(Lang::alerts("error_network.text") + ":\n"));
    EXPECT_TRUE(log().contains("ERROR: QORUDPBroadcast function Bind: "));
    EXPECT_EQ(app.startScreen().stage(), Stage::Waiting);
}

TEST(Discovery, SendsOnlyWhileBound)
{
    const Sandbox sandbox;
    QUdpSocket receiver;
    ASSERT_TRUE(receiver.bind(QHostAddress::LocalHost));
    QORUDPBroadcast listener;

    listener.Send("too early", "127.0.0.1", receiver.localPort());
    listener.Bind();
    listener.Send("in time", "127.0.0.1", receiver.localPort());

    ASSERT_TRUE(eventually([&] { return receiver.hasPendingDatagrams(); }));
    // Had the first text been sent, it would have been received ahead of this one.
    EXPECT_EQ(receiver.receiveDatagram().data(), "in time");
}

TEST(UncaughtErrors, AreLoggedWhateverWasThrown)
{
    const Sandbox sandbox;
    for (const auto &thrown :
         {std::make_exception_ptr(std::out_of_range("no row 7")), std::make_exception_ptr(7)}) {
        // onUncaughtError() takes no argument, so it is called while the exception is being
        // handled. The two values are a std::exception, logged with its text, and an int, which
        // has none.
        try {
            std::rethrow_exception(thrown);
        } catch (...) {
            onUncaughtError();
        }
    }
    EXPECT_TRUE(Sandbox::log().contains("|no row 7 is Error, stack trace:\n"));
    EXPECT_TRUE(Sandbox::log().contains("ERROR: Uncaught error, is a non-Error, non-ErrorEvent"));
}

} // namespace
} // namespace qor::test
