/*
 * Runs a QORClient against a local QTcpServer and checks what it writes, which messages it raises
 * and when it hangs up. A test sends a request, takes the connection with accept(), and writes raw
 * bytes back, often in pieces. Raised messages collect as text in heard, and the client clears the
 * shared synchronizing flag on some failures. Time moves only through the test's clock, which
 * makes the connect timeout exact.
 */
#include "fixtures/TerminalTest.h"
#include "platform/amf3/Amf3.h"
#include "platform/config/Configuration.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace std::chrono_literals;

namespace qor::test {
namespace {

/// One client against a bare socket, whose every byte the test chooses.
class RegisterClient : public testing::Test, public Sandbox {
protected:
    // The server has to listen before its port is read, since the system picks a free one. The
    // client member already exists by then, so it must look up address and port when sending, not
    // when constructed.
    RegisterClient()
    {
        server.listen(QHostAddress::LocalHost);
        Configuration::current().registerPort = server.serverPort();
        AppVars::ClientData.set("serverIP", "127.0.0.1");
        for (const QString &type :
             {QORClientMessage::Data, QORClientMessage::Error, QORClientMessage::NotConnected}) {
            client
                ->on<QORClientMessage>(type,
                                       [this](const QORClientMessage &event) {
                                           // Cuts the type at its first dot and appends the data,
                                           // so a reply "first" is heard as DATA "first".
                                           heard.append(event.type.section('.', 1) + " "
                                                        + describe(event.data));
                                       })
                .detach();
        }
    }

    // Returns only once bytes of the request have come in. The server owns the socket, so the
    // reference stays valid until the fixture goes.
    QTcpSocket &accept()
    {
        EXPECT_TRUE(eventually([&] { return server.hasPendingConnections(); }));
        QTcpSocket &peer = *server.nextPendingConnection();
        EXPECT_TRUE(eventually([&] { return peer.bytesAvailable() > 0; }));
        return peer;
    }

    void deliver(QTcpSocket &peer, const QByteArray &bytes)
    {
        bool arrived = false;
        // Subscribes before writing so that the signal cannot be missed. After this returns, the
        // client has handled bytes, and an empty heard means that they raised nothing.
        const Subscription watching = client->progressed.connect([&] { arrived = true; });
        peer.write(bytes);
        ASSERT_TRUE(eventually([&] { return arrived; }));
    }

    static bool isDropped(const QTcpSocket &peer)
    {
        return eventually([&] { return peer.state() == QAbstractSocket::UnconnectedState; });
    }

    QTcpServer server;
    bool synchronizing = true;
    std::shared_ptr<QORClient> client = std::make_shared<QORClient>(synchronizing);
    QStringList heard;
};

TEST_F(RegisterClient, WritesOneAnonymousObjectWithTheIdOfTheMomentOfConnecting)
{
    // The IUID is set after the call, yet "A1" is expected in the bytes: the client must read it
    // on connecting.
    client->SendToServer("Users");
    AppVars::IUID = "A1";
    EXPECT_EQ(accept().readAll().toHex(' '),
              "0a 0b 01 09 49 55 49 44 06 05 41 31 09 74 79 70 65 06 0b 55 73 65 72 73 09 64 61 74 61 01 01");
}

TEST_F(RegisterClient, RaisesTheFirstWholeValueAndHangsUpOnWhatFollows)
{
    for (const bool inTheSameChunk : {true, false}) {
        heard.clear();
        client->SendToServer("Users");
        QTcpSocket &peer = accept();
        // Encoded, "first" takes 7 bytes and "second" 8. Three bytes are no whole value, so
        // nothing may be raised until the remaining four arrive.
        const QByteArray reply = amf3::encode("first");
        deliver(peer, reply.first(3));
        EXPECT_TRUE(heard.isEmpty());
        if (inTheSameChunk) {
            deliver(peer, reply.sliced(3) + amf3::encode("second"));
        } else {
            deliver(peer, reply.sliced(3));
            peer.write(amf3::encode("second"));
        }

        EXPECT_TRUE(isDropped(peer));
        EXPECT_EQ(heard, QStringList{R"(DATA "first")"});
        // The log is not cleared between the two rounds, so the second round brings the count to
        // 2.
        EXPECT_EQ(log().count("WARNING: function socketData: 8 bytes after the reply to Users are not read"),
                  inTheSameChunk ? 1 : 2);
    }
}

TEST_F(RegisterClient, ANewRequestStartsAfreshButKeepsTheFirstTimestamp)
{
    client->SendToServer("Users");
    const Value timestamp = client->lastRequest["timestamp"];
    QTcpSocket &first = accept();
    // Leaves four bytes of an incomplete value with the client. If the next request kept them, the
    // 7 would be decoded behind them and not heard as a value of its own.
    deliver(first, amf3::encode("unfinished").first(4));
    clock.advance(1min);

    client->SendToServer("Tables");
    deliver(accept(), amf3::encode(7));
    EXPECT_EQ(heard, QStringList{"DATA 7"});
    EXPECT_EQ(client->lastRequest["timestamp"], timestamp);
    EXPECT_TRUE(isDropped(first));
}

// A register that closes without replying raises OFFLINE, not ERROR, and also ends synchronizing.
TEST_F(RegisterClient, ACloseIsNoError)
{
    client->SendToServer("Users");
    accept().close();
    ASSERT_TRUE(eventually([&] { return !heard.isEmpty(); }));

    EXPECT_EQ(heard, QStringList{"OFFLINE null"});
    EXPECT_FALSE(synchronizing);
}

TEST_F(RegisterClient, OnlyConnectingIsTimed)
{
    client->SendToServer("Users");
    accept();
    clock.advance(1h);
    EXPECT_TRUE(heard.isEmpty());

    // This connection is not awaited, so the connect timer is still running: nothing at 4399 ms,
    // the error at 4400. The first request had connected, and an hour of waiting for its reply
    // raised nothing.
    client->SendToServer("Users");
    clock.advance(4399ms);
    EXPECT_TRUE(heard.isEmpty());
    clock.setWallClock(clock.now().addSecs(-60)); // The log tells how long it took all the same.
    clock.advance(1ms);
    EXPECT_EQ(heard, QStringList{R"(ERROR {text: "Connect timed out"})"});
    EXPECT_TRUE(log().contains("ERROR: function socketError: Connect timed out ms:\n4400\n"));
    EXPECT_FALSE(synchronizing);
}

TEST_F(RegisterClient, AnEmptyAddressIsAnErrorWithoutALogLine)
{
    AppVars::ClientData.remove("serverIP");
    client->SendToServer("Users");
    // The error must not be raised from inside SendToServer; it arrives once events have run.
    // Unlike a timeout, it leaves synchronizing true.
    EXPECT_TRUE(heard.isEmpty());
    settle();

    EXPECT_EQ(heard, QStringList{"ERROR null"});
    EXPECT_TRUE(log().isEmpty() && synchronizing);
}

TEST_F(RegisterClient, DropsAMalformedReply)
{
    client->SendToServer("Users");
    QTcpSocket &peer = accept();
    // This byte is no AMF3 type marker, so a single byte is enough to reject the reply without
    // waiting for more.
    peer.write("\x7f");

    EXPECT_TRUE(isDropped(peer));
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(log().contains("malformed reply"));
}

TEST_F(RegisterClient, DropsAReplyBeyond64MiB)
{
    client->SendToServer("Users");
    QTcpSocket &peer = accept();
    // The content alone is exactly 64 MiB, or 67,108,864 bytes; the type marker and length in
    // front push the encoded reply just over the limit.
    peer.write(amf3::encode(QByteArray(qsizetype(64) << 20, 'x')));

    EXPECT_TRUE(isDropped(peer));
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(log().contains("oversized reply"));
}

} // namespace
} // namespace qor::test
