#include "standin/vendor/Vendor.h"

#include "fixtures/Terminal.h"
#include "model/state/AppVars.h"
#include "platform/amf3/Amf3.h"
#include "platform/files/Compression.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "platform/http/Http.h"
#include "services/store/AppMobileMaster.h"
#include "shell/vendor/ClientDataProvider.h"
#include "shell/vendor/CustomerLookup.h"
#include "shell/vendor/DataReply.h"
#include "shell/vendor/LogUpload.h"
#include "support/Testing.h"

#include <QDir>
#include <QRegularExpression>

namespace qor::test {
namespace {

using standin::signedReply;
using standin::Vendor;
using standin::VendorFault;

class VendorTest : public testing::Test, public Sandbox {
protected:
    VendorTest()
    {
        vendor.configure(Configuration::current());
        AppVars::IUID = "T-1";
        AppMobileMaster::UAID = "abc123";
    }

    Vendor vendor;
};

class VendorLookupTest : public VendorTest {
protected:
    /// Ends the lookup from inside its callback, as a screen that closes does.
    VendorCustomers lookUp(const QString &taxNumber = Vendor::KnownTaxNumber)
    {
        std::optional<VendorCustomers> outcome;
        Subscription lookup;
        lookup = lookUpCustomerAtVendor(taxNumber, [&](const VendorCustomers &customers) {
            outcome.emplace(customers);
            lookup.cancel();
        });
        EXPECT_FALSE(outcome);
        EXPECT_TRUE(eventually([&] { return outcome.has_value(); }));
        return outcome.value_or(std::nullopt);
    }
};

TEST_F(VendorLookupTest, FindsACustomerOrNone)
{
    const VendorCustomers found = lookUp();
    ASSERT_TRUE(found && found->size() == 1);
    EXPECT_EQ(found->front()["customer_name"], Value(Vendor::KnownName));

    const VendorCustomers none = lookUp("\"]]>ž");
    EXPECT_TRUE(none && none->empty());
    EXPECT_EQ(vendor.requests().back().payload, R"({"apptype":"mobile","query":"\"]]>ž"})");
}

TEST_F(VendorLookupTest, EveryFaultOfTheServerIsAFailure)
{
    for (const char *name :
         {"refuse", "no-key", "bad-key", "server-error", "wrong-digest", "broken-xml", "broken-amf"}) {
        vendor.misbehave(standin::parseVendorFault(name).value());
        EXPECT_FALSE(lookUp()) << name;
    }
    vendor.misbehave(VendorFault::None);
    EXPECT_TRUE(lookUp());
}

TEST_F(VendorLookupTest, ASilentServerIsAFailureAfterTheIdleTime)
{
    vendor.misbehave(VendorFault::NeverAnswer);
    bool failed = false;
    const Subscription lookup =
        lookUpCustomerAtVendor("1", [&](const VendorCustomers &rows) { failed = !rows; });
    ASSERT_TRUE(eventually([&] { return vendor.callCount() == 1; }));
    EXPECT_TRUE(eventually([&] {
        clock.advance(http::IdleTimeout);
        return failed;
    }));
}

TEST_F(VendorLookupTest, WithoutAddressOrSignatureItFailsAndSendsNothing)
{
    for (const auto setting : {&Configuration::systemServer, &Configuration::replySignature}) {
        vendor.configure(Configuration::current());
        (Configuration::current().*setting).clear();
        EXPECT_FALSE(lookUp());
    }
    EXPECT_EQ(vendor.callCount(), 0);
}

TEST_F(VendorLookupTest, TheDocumentCarriesTheStoredInstallation)
{
    AppMobileMaster::SaveData(
        Record{{"token", "<a&\"b\">"}, {"cmp_taxnum", 12345678}, {"cmp_country", "SI"}});
    AppMobileMaster::UAID = "éž@";
    ClientDataProvider provider("global_clients");
    bool complete = false;
    const Subscription end =
        provider.on("DATAPROVIDER_COMPLETE_GLOBAL_CLIENTS", [&](const Event &) { complete = true; });
    provider.Retrieve();
    ASSERT_TRUE(eventually([&] { return complete; }));

    const standin::DataRequest &request = vendor.requests().back();
    const QString appData = request.attributes["appdata"].toString();
    EXPECT_EQ(
        request.document,
        QString(R"(<?xml version="1.0" encoding="utf-8"?><request token="&lt;a&amp;&quot;b&quot;&gt;" )"
                R"(id="12345678" country="SI" timestamp="1766595900" appdata="%1" name="GLOBAL_CLIENTS">)"
                "<data><![CDATA[null]]></data></request>")
            .arg(appData));
    const QRegularExpression form(
        "^str%3D0%26firstRun%3Dundefined%26lastRun%3Dundefined%26timesRun%3Dundefined"
        "%26updateLog%3Dundefined%26mashine%3D%0A.+%26ver%3D[0-9.]+%26server%3D.+"
        "%26uaid%3D%E9%u017E@$");
    EXPECT_TRUE(form.match(appData).hasMatch()) << appData.toStdString();
}

TEST(DataReply, GivesTheMembersOfASignedValue)
{
    const std::pair<QByteArray, const char *> cases[] = {
        {amf3::encode(Array{1, 2}), "[1, 2]"},
        {amf3::encode(List{1, 2}), "[1, 2]"},
        {amf3::encode(Record{{"b", 1}, {"a", 2}}), "[1, 2]"},
        {amf3::encode("text"), "[]"},
        {QByteArray::fromHex("090301 0900"), "[null]"}, // An array that holds itself.
    };
    for (const auto &[content, expected] : cases) {
        const auto rows = checkDataReply(signedReply(content, "sign"), "sign");
        ASSERT_TRUE(rows) << expected;
        EXPECT_EQ(describe(Array(*rows)), expected);
    }
}

TEST(DataReply, RefusesWhatIsNotWholeAndSigned)
{
    const QByteArray good = signedReply(amf3::encode(Array{1}), "sign");
    const QByteArray digest = good.mid(good.indexOf("md=") + 4, 64);
    const QByteArray cases[] = {
        QByteArray(good).replace(digest, digest.toUpper()),
        QByteArray(good).replace("md=", "dm="),
        QByteArray(good).replace("amf_object", "other"),
        good + "<second/>",
        signedReply({}, "sign"),
        {},
    };
    for (const QByteArray &reply : cases)
        EXPECT_FALSE(checkDataReply(reply, "sign")) << reply.toStdString();
    EXPECT_FALSE(checkDataReply(signedReply(amf3::encode(Array{1}), ""), ""));
}

class LogUploadTest : public VendorTest {
protected:
    static QByteArray contents(const QString &name)
    {
        const auto bytes = files::read(StorageFolder::path(name));
        return bytes ? *bytes : QByteArray();
    }
    static bool exists(const QString &name) { return QFile::exists(StorageFolder::path(name)); }
};

TEST_F(LogUploadTest, ThePreviousLogReachesTheVendorAndIsRemoved)
{
    AppMobileMaster::LogToFile("INFO: račun");
    const QByteArray log = contents("Debug.log");
    const Subscription upload = uploadPreviousLog();
    EXPECT_FALSE(exists("Debug.log"));
    EXPECT_TRUE(exists("Debug2.log"));

    ASSERT_TRUE(eventually([&] { return !exists("Debug2.log"); }));
    ASSERT_EQ(vendor.logs().size(), 1);
    EXPECT_EQ(vendor.logs()[0].fieldName, "QORRodod_T-1");
    EXPECT_EQ(vendor.logs()[0].text.toUtf8(), log);
}

TEST_F(LogUploadTest, TheArchiveStaysOnlyWhenNoServerAnswers)
{
    for (const auto &[fault, stays] :
         {std::pair(VendorFault::ServerError, false), {VendorFault::Refuse, true}}) {
        vendor.misbehave(fault);
        AppMobileMaster::LogToFile("INFO: a line");
        const Subscription upload = uploadPreviousLog();
        ASSERT_TRUE(eventually([&] { return contents("Debug.log").contains("ERROR: "); }));
        EXPECT_EQ(exists("Debug2.log"), stays);
    }
}

TEST_F(LogUploadTest, WithoutAnEndpointTheLogIsOnlyCompressed)
{
    Configuration::current().debugEndpoint.clear();
    uploadPreviousLog().detach();
    EXPECT_FALSE(exists("Debug.log") || exists("Debug2.log"));

    AppMobileMaster::LogToFile("INFO: a line");
    const QByteArray log = contents("Debug.log");
    const Subscription upload = uploadPreviousLog();
    settle();
    EXPECT_EQ(zlib::uncompress(contents("Debug2.log")), log);
    EXPECT_FALSE(exists("Debug.log"));
}

TEST_F(LogUploadTest, ALogThatCannotBeArchivedIsKept)
{
    ASSERT_TRUE(QDir(StorageFolder::path()).mkdir("Debug2.log"));
    AppMobileMaster::LogToFile("INFO: a line");
    const Subscription upload = uploadPreviousLog();
    EXPECT_TRUE(contents("Debug.log").contains("INFO: a line"));
    EXPECT_TRUE(contents("Debug.log").contains("ERROR: LOG ERROR, "));
}

TEST(LogUpload, HappensAtTheStartUnderTheTerminalsId)
{
    Terminal terminal;
    const Vendor vendor;
    vendor.configure(Configuration::current());
    AppMobileMaster::LogToFile("INFO: yesterday");
    terminal.start();

    ASSERT_TRUE(eventually([&] { return !vendor.logs().empty(); }));
    EXPECT_EQ(vendor.logs()[0].fieldName, QString("QORRodod_") + demo::TerminalId);
    EXPECT_TRUE(vendor.logs()[0].text.contains("INFO: yesterday"));
}

} // namespace
} // namespace qor::test
