#include "platform/http/Http.h"

#include "platform/config/Configuration.h"
#include "platform/time/ManualClock.h"
#include "standin/vendor/HttpServer.h"
#include "support/Testing.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>

namespace qor::test {
namespace {

using http::Error;
using standin::HttpRequest;
using standin::HttpResponse;

HttpResponse redirect(int status, const QString &location)
{
    return {status, "moved", {"Location: " + location.toUtf8(), "Set-Cookie: visitor=1"}};
}

class HttpTest : public testing::Test {
protected:
    void TearDown() override { Configuration::current().hostLogins.clear(); }

    http::Callback keepReply()
    {
        reply.reset();
        return [this](const http::Reply &result) { reply = result; };
    }

    http::Reply await(Subscription)
    {
        EXPECT_FALSE(reply) << "called back from inside the call";
        EXPECT_TRUE(eventually([&] { return reply.has_value(); }));
        return reply.value_or(http::Reply{Error::TimedOut});
    }

    http::Reply get(const QString &url) { return await(http::get(url, keepReply())); }

    ManualClock clock;
    std::optional<http::Reply> reply;
    std::vector<HttpRequest> requests;
    /// By path. Any other path is never answered.
    QHash<QString, HttpResponse> pages{{"/", {.body = "home"}}};
    standin::HttpServer server{[this](const HttpRequest &request) -> std::optional<HttpResponse> {
        requests.push_back(request);
        QString path = request.target.path();
        if (path.startsWith("/private") && !request.carriesLogin("waiter", "secret"))
            return HttpResponse::challenge();
        return pages.contains(path) ? std::optional(pages[path]) : std::nullopt;
    }};
};

TEST(HttpAddress, PlainHttpIsForLoopbackOnly)
{
    for (const char *url :
         {"https://vendor.example/", "http://127.0.0.1:81/", "http://localhost/", "http://[::1]/"})
        EXPECT_TRUE(http::isAllowed(QUrl(url))) << url;
    for (const char *url : {"http://vendor.example/", "http://192.168.1.2/", "http://127.0.0.1.example/",
                            "http://localhost@vendor.example/", "file:///etc/passwd", "ftp://127.0.0.1/", ""})
        EXPECT_FALSE(http::isAllowed(QUrl(url))) << url;
}

TEST_F(HttpTest, NamesAndValuesCannotBreakOutOfTheirPlace)
{
    EXPECT_EQ(await(http::postForm(server.address("/"), {{"a", "1&b=ž +"}, {"c", ""}}, keepReply())).body,
              "home");
    EXPECT_EQ(requests.back().headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(requests.back().body, "a=1%26b%3D%C5%BE%20%2B&c=");

    await(http::upload(server.address("/"), {"x\"\r\ny", "f.log", "data"}, keepReply()));
    const QByteArray boundary = "--" + requests.back().headers["content-type"].split('=').last();
    EXPECT_EQ(requests.back().body,
              boundary + "\r\nContent-Disposition: form-data; name=\"x%22%0D%0Ay\"; filename=\"f.log\"\r\n"
                  + "Content-Type: application/octet-stream\r\n\r\ndata\r\n" + boundary + "--\r\n");
}

TEST_F(HttpTest, RedirectsAreFollowedWithoutCookies)
{
    const std::pair<int, const char *> cases[] = {
        {302, "GET "}, {303, "GET "}, {307, "POST a=1"}, {308, "POST a=1"}};
    for (const auto &[status, arrives] : cases) {
        pages["/old"] = redirect(status, "/");
        EXPECT_EQ(await(http::postForm(server.address("/old"), {{"a", "1"}}, keepReply())).body, "home");
        EXPECT_EQ(requests.back().method + ' ' + requests.back().body, arrives);
        EXPECT_FALSE(requests.back().headers.contains("cookie"));
    }
}

TEST_F(HttpTest, EachFailureHasItsError)
{
    pages["/outside"] = redirect(302, "http://vendor.example/");
    pages["/file"] = redirect(302, "file:///etc/passwd");
    pages["/loop"] = redirect(302, "/loop");
    pages["/huge"] = {.body = QByteArray(http::LargestReply + 1, 'x')};
    pages["/broken"] = {500};
    const std::pair<const char *, Error> cases[] = {
        {"/outside", Error::ForbiddenAddress},
        {"/file", Error::ForbiddenAddress},
        {"/loop", Error::TooManyRedirects},
        {"/huge", Error::TooLarge},
        {"/broken", Error::Status},
        {"/private", Error::Status},
    };
    for (const auto &[path, error] : cases)
        EXPECT_EQ(get(server.address(path)).error, error) << path;

    EXPECT_EQ(get("http://vendor.example/").error, Error::ForbiddenAddress);
    server.setRefusing(true);
    EXPECT_EQ(get(server.address("/")).error, Error::Transport);
    EXPECT_EQ(reply->status, 0);
}

TEST_F(HttpTest, ALoginAnswersOnlyTheChallengeOfItsOwnHost)
{
    Configuration::current().hostLogins = {{"127.0.0.1", "waiter", "secret"}};
    pages["/private"] = {.body = "admitted"};
    EXPECT_EQ(get(server.address("/private")).body, "admitted");
    EXPECT_FALSE(requests.front().headers.contains("authorization"));

    pages["/private/away"] = redirect(302, server.address("/private").replace("127.0.0.1", "localhost"));
    EXPECT_EQ(get(server.address("/private/away")).status, 401);
    EXPECT_TRUE(requests.back().headers["host"].startsWith("localhost"));
    EXPECT_FALSE(requests.back().headers.contains("authorization"));

    Configuration::current().hostLogins = {{"127.0.0.1", "waiter", "wrong"}};
    requests.clear();
    EXPECT_EQ(get(server.address("/private")).status, 401);
    EXPECT_EQ(requests.size(), 2);
}

TEST_F(HttpTest, ASilentServerIsGivenUpAndAnAbandonedRequestStaysSilent)
{
    Subscription abandoned = http::get(server.address("/silent"), [](const http::Reply &) { ADD_FAILURE(); });
    const Subscription waiting = http::get(server.address("/silent"), keepReply());
    ASSERT_TRUE(eventually([&] { return requests.size() == 2; }));
    abandoned.cancel();

    clock.advance(Milliseconds(29'999));
    EXPECT_FALSE(reply);
    clock.advance(Milliseconds(1));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->error, Error::TimedOut);
}

TEST_F(HttpTest, ACertificateIsRefusedUntilSomebodyVouchesForIt)
{
    const QTemporaryDir folder;
    QFile pem(folder.filePath("server.pem"));
    QProcess openssl;
    openssl.start("openssl", QProcess::splitCommand(u"req -x509 -newkey rsa:2048 -nodes -subj /CN=localhost")
                                 + QStringList{"-keyout", pem.fileName(), "-out", pem.fileName()});
    ASSERT_TRUE(openssl.waitForFinished() && pem.open(QIODevice::ReadOnly));
    const QByteArray keyAndCertificate = pem.readAll();

    QSslConfiguration identity;
    identity.setPrivateKey(QSslKey(keyAndCertificate, QSsl::Rsa));
    identity.setLocalCertificate(QSslCertificate(keyAndCertificate));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer host;
    host.setSslConfiguration(identity);
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost));

    QObject::connect(&host, &QSslServer::pendingConnectionAvailable, [&] {
        QTcpSocket *caller = host.nextPendingConnection();
        QObject::connect(caller, &QTcpSocket::readyRead,
                         [caller] { caller->write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nhome"); });
    });
    const QString address = QString("https://localhost:%1/").arg(host.serverPort());

    EXPECT_EQ(get(address).error, Error::Transport);
    EXPECT_TRUE(reply->errorText.contains("self-signed")) << reply->errorText.toStdString();

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(identity.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(get(address).body, "home");
    QSslConfiguration::setDefaultConfiguration(usual);
}

} // namespace
} // namespace qor::test
