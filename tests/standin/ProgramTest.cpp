/*
 * Runs the built qor-standin program as a separate process and judges it by its exit code, its
 * output and the files it writes. Commands that end by themselves go through run(); the serving
 * test uses start(), leaves the program running and talks to it over loopback sockets.
 */
#include "platform/config/Configuration.h"
#include "platform/files/Files.h"
#include "platform/value/Json.h"
#include "standin/Caller.h"
#include "standin/venue/Demo.h"
#include "support/Paths.h"
#include "support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>

namespace qor::standin {
namespace {

using test::eventually;

class ProgramTest : public testing::Test {
protected:
    // A serving program does not end by itself. Waiting after the kill makes sure it is gone
    // before the QProcess and the folder are destroyed.
    void TearDown() override
    {
        program.kill();
        program.waitForFinished();
    }

    void start(const QStringList &arguments)
    {
        // Error messages may go to either channel; merged, readAll() finds them all.
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(test::buildPath("bin/qor-standin"), arguments);
    }

    int run(const QStringList &arguments)
    {
        start(arguments);
        EXPECT_TRUE(program.waitForFinished());
        return program.exitCode();
    }

    QProcess program;
    QTemporaryDir folder;
};

TEST_F(ProgramTest, PrintsAnIntentWithItsAmount)
{
    // "Čaj?>\n##QR_CODE##", "1250" and "QR"
    EXPECT_EQ(run({"--print",
                   "intent:#Intent;S.InvoiceText=xIxhaj8-CiMjUVJfQ09ERSMj;S.Amount=MTI1MA;S.QRCode=UVI;end"}),
              0);
    // The amount counts cents, so 1250 is printed as 12.50, and the marker in the text gives way
    // to the QR code's content.
    EXPECT_EQ(program.readAll(), "Čaj?>\n[QR code: QR]\nCharged to the card: 12.50\n\n");
}

TEST_F(ProgramTest, TurnsDownWhatItCannotRead)
{
    const QStringList cases[] = {
        {"--print", "https://example.org/"},
        {"--print", "intent:#Intent;S.InvoiceText=a+b/;S.QRCode=;end"},
        {"--print", "intent:#Intent;S.InvoiceText=;S.Amount=MTIsNTA;S.QRCode=;end"}, // "12,50"
        {"--misbehave", "explode"},
        {"--port", "70000"},
    };
    for (const QStringList &arguments : cases) {
        // Each bad argument must end the program with code 1, and the message below must carry its
        // name, so a crash does not pass as a refusal.
        EXPECT_EQ(run(arguments), 1) << arguments.last().toStdString();
        EXPECT_TRUE(program.readAll().startsWith("qor-standin: "));
    }
}

TEST_F(ProgramTest, WritesTheInstallationRecord)
{
    ASSERT_EQ(run({"--write-installation", folder.filePath("demo.json")}), 0);
    const Value record = *json::decode(QString::fromUtf8(*files::read(folder.filePath("demo.json"))));
    EXPECT_EQ(record["pe_name"], demo::VenueName);
}

TEST_F(ProgramTest, ServesWhereItsConfigurationLeads)
{
    QUdpSocket terminal;
    ASSERT_TRUE(terminal.bind(QHostAddress::LocalHost));
    QUdpSocket peers; // Keeps the program's kitchen out of any other test's group.
    ASSERT_TRUE(peers.bind(QHostAddress::LocalHost, 0, QUdpSocket::ShareAddress));
    // Port 0 lets the system pick a free one, so the test learns the real port only from the
    // configuration the program writes.
    start({"--port", "0", "--discovery-port", QString::number(terminal.localPort()), "--peer-port",
           QString::number(peers.localPort()), "--customers", "3", "--misbehave", "error-code=7:Clients",
           "--write-config", folder.filePath("config.json")});
    // The first announcement shows that the program is up; the configuration file is read only
    // after it.
    ASSERT_TRUE(eventually([&] { return terminal.hasPendingDatagrams(); }));
    const Result<Configuration> configuration = Configuration::fromFile(folder.filePath("config.json"));
    ASSERT_TRUE(configuration) << configuration.error().toStdString();

    const Caller first(configuration->registerPort, "Clients");
    ASSERT_TRUE(eventually([&] { return first.isAnswered(); }));
    const Caller second(configuration->registerPort, "Clients");
    ASSERT_TRUE(eventually([&] { return second.isAnswered(); }));
    // The fault hits one request only: the first caller gets error 7, the second the 3 customers
    // asked for on the command line.
    EXPECT_EQ(first.reply()["data"]["error"], 7);
    EXPECT_EQ(second.reply()["data"]["payload"].items().size(), 3U);
}

} // namespace
} // namespace qor::standin
