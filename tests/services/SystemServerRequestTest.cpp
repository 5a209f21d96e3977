/*
 * Sends HTTPData requests to a local test server and opens what they post with the openssl
 * command. A request first fetches the server's public key from /serve.php?req=spk, then posts two
 * fields: xkey, the fresh key and iv encrypted for the server, and xdata, the text encrypted with
 * them. Tests set keyReply and dataReply before asking and look at posted, the response or the log
 * afterwards.
 */
#include "platform/files/Compression.h"
#include "services/ServicesTest.h"
#include "services/store/AppMobileMaster.h"
#include "services/vendor/Crypter.h"
#include "services/vendor/HTTPData.h"
#include "standin/vendor/HttpServer.h"

#include <QProcess>
#include <QUrlQuery>

namespace qor::test {
namespace {

using standin::HttpRequest;
using standin::HttpResponse;

QByteArray openssl(const QString &arguments, const QByteArray &input = {})
{
    QProcess process;
    // Relative names such as private.pem then lie in the temporary folder of the test.
    process.setWorkingDirectory(StorageFolder::path());
    process.start("openssl", QProcess::splitCommand(arguments));
    process.write(input);
    // Tells openssl that its input is complete; otherwise it would go on waiting for more.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
        << process.readAllStandardError().data();
    return process.readAllStandardOutput();
}

/// The server's keys are made, and the requests opened, by the openssl command: none of our own decryption.
class SystemServerRequestTest : public ServicesTest {
protected:
    void SetUp() override
    {
        // Comes first because it sets the folder openssl works in and replaces the Configuration,
        // which would wipe systemServer.
        ServicesTest::SetUp();
        AppMobileMaster::UAID = "abc123";
        Configuration::current().systemServer = server.address("/");
        openssl("genrsa -out private.pem 1024");
        // The text around the key checks that the client finds the key within a longer reply.
        keyReply.body = "The key:\n" + openssl("rsa -in private.pem -pubout") + "Good luck";
    }

    // Waits for "DONE", which is raised after a failure too; the response is then null.
    Value ask(const QString &path, HTTPData::Format format = HTTPData::Format::Binary)
    {
        HTTPData request({server.address(path), "Račun za mizo 7", "a $*~Z9.", "DONE", format, "QOR Virud"});
        bool ended = false;
        const Subscription end = request.on("DONE", [&](const Event &) { ended = true; });
        EXPECT_TRUE(eventually([&] { return ended; }));
        return request.response;
    }

    // Undoes hex and then compression, which leaves the encrypted bytes for openssl.
    QByteArray postedField(const QString &name) const
    {
        const QString hex = QUrlQuery(QString::fromUtf8(posted.body)).queryItemValue(name);
        EXPECT_EQ(hex, hex.toLower());
        return zlib::uncompress(QByteArray::fromHex(hex.toLatin1())).value_or("");
    }

    /// The messages without their dates.
    static QStringList logged()
    {
        QStringList lines = QString::fromUtf8(contentsOf("Debug.log")).split("\r\n", Qt::SkipEmptyParts);
        // Cuts at the first " - " only, so one inside the message stays.
        for (QString &line : lines)
            line = line.section(" - ", 1);
        return lines;
    }

    HttpResponse keyReply;
    HttpResponse dataReply;
    HttpRequest posted;
    // Declared after the replies and posted, which its handler uses, so it is destroyed before
    // them. Requests for the key are answered without being recorded, so posted holds the latest
    // data request.
    standin::HttpServer server{[this](const HttpRequest &request) {
        if (request.target == QUrl("/serve.php?req=spk"))
            return keyReply;
        posted = request;
        return dataReply;
    }};
};

TEST_F(SystemServerRequestTest, OpensslReadsWhatIsPosted)
{
    EXPECT_EQ(ask("/serve.php?req=cdt"), Value(QByteArray()));
    EXPECT_EQ(posted.target.toString(), "/serve.php?req=cdt&UAID=abc123");

    const QByteArray keyText = openssl("pkeyutl -decrypt -inkey private.pem", postedField("xkey"));
    // "key=" takes 4 characters, the key 8, "&iv=" 4 and the iv 16 hex digits, 32 in all. So the
    // key starts at 4 and the iv at 16; only the key still needs turning into hex for openssl.
    ASSERT_EQ(keyText.size(), 32);
    EXPECT_EQ(keyText.left(16), "key=a $*~Z9.&iv=");
    // OpenSSL 3 keeps DES in its legacy provider, and naming one provider stops the default from
    // loading by itself, so both are named.
    const QString decrypt = "enc -d -des-cbc -provider legacy -provider default -K %1 -iv %2";
    EXPECT_EQ(openssl(decrypt.arg(keyText.mid(4, 8).toHex(), keyText.mid(16)), postedField("xdata")),
              "Račun za mizo 7");
}

TEST_F(SystemServerRequestTest, ATextReplyIsReadAsAQuery)
{
    dataReply.body = "a=1&b&c=x=y&a=%20";
    const Value reply = ask("/data", HTTPData::Format::Text);
    EXPECT_EQ(posted.target.toString(), "/data?UAID=abc123");
    // The later a wins and is not unescaped, b without an equals sign has no value, and c ends at
    // its second equals sign.
    EXPECT_EQ(describe(reply), describe(Record{{"a", "%20"}, {"b", Value()}, {"c", "x"}}));
}

TEST_F(SystemServerRequestTest, AFailureIsLoggedAndHeard)
{
    const QString noKey = "DATA: QOR Virud System ERROR:404. requesting SPK";
    const QString noData = "DATA: QOR Virud System ERROR:500. Data not valid";
    dataReply.status = 503;
    EXPECT_TRUE(ask("/data").isNull());
    EXPECT_EQ(logged(), QStringList{noData});

    // The key of the request before is not used again.
    dataReply.status = 200;
    keyReply.body = "no key today";
    EXPECT_TRUE(ask("/data").isNull());
    // With no key the request logs two entries, one for the key and one for the data.
    EXPECT_EQ(logged(), (QStringList{noData, noKey, noData}));

    // Here there is no request object to listen to, so the log is watched instead. The key reply
    // is still unusable, and this way adds only the entry about the key.
    HTTPData::send({.url = server.address("/data"), .appName = "QOR Virud"});
    ASSERT_TRUE(eventually([&] { return logged().size() > 3; }));
    EXPECT_EQ(logged(), (QStringList{noData, noKey, noData, noKey}));
}

TEST(Crypter, KeysAndIvsAreFreshAndFitAQuery)
{
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString key = Crypter::keyMake();
        EXPECT_EQ(key.toUtf8().size(), 8);
        // Either character would break the "key=...&iv=..." text that carries the key.
        EXPECT_FALSE(key.contains('&') || key.contains('='));
        seen << key << Crypter("text", "same key").xiv;
    }
    // 200 keys and 200 ivs, all different, although the text and key given to Crypter stay the
    // same.
    EXPECT_EQ(seen.size(), 400);
}

} // namespace
} // namespace qor::test
