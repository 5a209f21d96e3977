#include "platform/config/Configuration.h"

#include "platform/files/Files.h"
#include "support/Paths.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

TEST(Configuration, ReadsTheExampleOfTheGuide)
{
    const QString guide = *files::read(sourcePath("docs/configuration.md"));
    const Result<Configuration> read =
        Configuration::fromJson(guide.section("```json", 1).section("```", 0, 0).toUtf8());
    ASSERT_EQ(read.error(), "");

    EXPECT_EQ(read->systemServer, "https://system.example.com/pos/");
    EXPECT_EQ(read->debugEndpoint, "https://debug.example.com");
    EXPECT_EQ(read->webAddress, "https://www.example.com/") << "the closing slash is added";
    EXPECT_EQ(read->hostLogins, (QList<HostLogin>{{"system.example.com", "terminal", "from the vendor"}}));
    EXPECT_EQ(read->intentCommand, (QStringList{"/usr/local/bin/print-receipt", "--tray", "1"}));
    EXPECT_EQ(read->cameraCommand, QStringList{"/usr/local/bin/take-picture"});
    EXPECT_EQ(read->peerInterface, "wlan0");
    EXPECT_EQ(read->registerPort, 5515);
}

TEST(Configuration, ReadsWhatKeepsATrialOnOneMachine)
{
    const Result<Configuration> read = Configuration::fromJson(
        "\xef\xbb\xbf"
        R"({"keyring": false, "registerPort": 1, "discoveryPort": 2, "peerPort": 65535, "peerTimeToLive": 0})");
    ASSERT_EQ(read.error(), "");
    EXPECT_FALSE(read->keyring);
    EXPECT_EQ(std::tuple(read->registerPort, read->discoveryPort, read->peerPort, read->peerTimeToLive),
              std::tuple(1, 2, 65535, 0));
}

TEST(Configuration, AFailureNamesTheFieldAndNeverItsValue)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"systemServer", R"("example.com")"},
        {"debugEndpoint", R"("https://me:hidden@example.com")"},
        {"webAddress", "null"},
        {"hostLogins", R"([{"host": "a", "password": "hidden"}])"},
        {"replySignature", "5"},
        {"intentCommand", R"("print --now")"},
        {"cameraCommand", R"(["shoot", 1])"},
        {"keyring", R"("false")"},
        {"registerPort", "65536"},
        {"discoveryPort", R"("5515")"},
        {"peerTimeToLive", "0.5"},
        {"keyRing", "false"},
    };
    for (const auto &[field, value] : cases) {
        const QString error = Configuration::fromJson("{\"" + field + "\": " + value + '}').error();
        EXPECT_TRUE(error.contains(field) && !error.contains("hidden")) << field.data();
    }
    EXPECT_FALSE(Configuration::fromJson("[]"));
    EXPECT_FALSE(Configuration::fromJson("{"));
    EXPECT_TRUE(Configuration::fromFile("/no/such.json").error().contains("/no/such.json"));
}

} // namespace
} // namespace qor::test
