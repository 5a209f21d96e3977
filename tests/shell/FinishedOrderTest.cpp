#include "fixtures/TerminalTest.h"
#include "model/functions/Shown.h"
#include "services/peers/GroupMessages.h"
#include "services/peers/HeardMessages.h"
#include "services/peers/LocalNet.h"
#include "services/peers/LocalNetEvent.h"
#include "shell/peers/MulticastProvider.h"
#include "standin/kitchen/Kitchen.h"
#include "support/LoopbackPeers.h"

namespace qor::test {
namespace {

using namespace std::chrono_literals;

using standin::Kitchen;

class FinishedOrderTest : public TerminalTest {
protected:
    const QString terminal = demo::TerminalId;
    const int waiter = demo::Waiter.id;
    Kitchen kitchen{demo::VenueId};
    QStringList announced;
    Subscription news =
        app.on<LocalNetEvent>("LOCALNET.onNewMessageForMe", [this](const LocalNetEvent &event) {
            announced.append(event.data.toString());
        });
};

TEST_F(FinishedOrderTest, ASavedOrderIsAnnouncedKeptOnceAndAcknowledged)
{
    logInAsWaiter();
    ASSERT_TRUE(eventually([&] { return kitchen.neighbourCount() == 1; }));
    const Values ticket{Record{{"qty", 2}, {"article_name", "Fish & chips"}},
                        Record{{"qty", -1}, {"article_name", "Lager"}}};
    kitchen.cook({801, "S1", terminal, waiter, "Waiter", ticket});
    kitchen.cook({802, "S2", terminal, waiter, "Waiter", {}});

    // Time passes without the acknowledgement being read, so the kitchen repeats itself.
    clock.advance(Kitchen::CookingTime);
    const QStringList ids = kitchen.unacknowledged();
    ASSERT_EQ(ids.size(), 1);
    clock.advance(Kitchen::RepeatInterval);
    ASSERT_TRUE(eventually([&] { return kitchen.unacknowledged().isEmpty(); }));
    settle();

    EXPECT_EQ(announced, ids);
    ASSERT_EQ(app.Messages.size(), 1);
    EXPECT_EQ(app.Messages.at(0)["payload"]["description"], Value("<b>S1</b><br>2 × Fish &amp; chips"));
}

TEST_F(FinishedOrderTest, OnlyWhatIsForThisDeviceAndWaiterIsTaken)
{
    // The terminal has not joined yet, so all of these reach it as repeats.
    const QStringList foreign{
        kitchen.announce(Record{{"app_uid", terminal}, {"user_id", demo::Manager.id}}),
        kitchen.announce(Record{{"app_uid", "other"}, {"user_id", waiter}}),
        kitchen.announce(Record{{"app_uid", terminal}}),
        kitchen.announce(nullptr),
    };
    // Read loosely, each of these would name the waiter.
    const QString digits = QString::number(waiter);
    QStringList loose;
    for (const QString &id :
         {digits + ".0", "0x" + QString::number(waiter, 16), digits + "e0", ' ' + digits, '0' + digits})
        loose.append(kitchen.announce(Record{{"app_uid", terminal}, {"user_id", id}}));
    const QStringList mine{
        kitchen.announce(Record{{"app_uid", terminal}, {"user_id", QString::number(waiter)}}),
        kitchen.announce(Record{{"app_uid", terminal}, {"user_id", waiter}}),
    };
    logInAsWaiter();
    ASSERT_TRUE(eventually([&] { return kitchen.unacknowledged() == foreign + loose; }));
    EXPECT_EQ(announced, mine);

    const Record envelope = app.Messages.at(0).asRecord();
    app.PassMulticastMessage({GroupNotice::Kind::Posting, "kitchen", envelope});
    app.PassMulticastMessage({GroupNotice::Kind::DirectMessage,
                              "kitchen",
                              {{"message", "Other"}, {"payload", envelope["payload"]}}});
    EXPECT_EQ(app.Messages.size(), 2);
}

/// A datagram may unfold to 256 K characters, and a hundred messages are kept: each holds its texts as the
/// screens show them, and nothing that they do not read.
TEST_F(FinishedOrderTest, AMessageHoldsWhatTheScreensShow)
{
    logInAsWaiter();
    const QString ticket = "<b>S1</b><br>2 × Fish &amp; chips<br>";
    const QString huge(200'000, 'x');
    const auto finished = [&](const QString &member, const Value &value) {
        Record payload{{"app_uid", terminal},
                       {"user_id", waiter},
                       {"time", "18:05"},
                       {"description", ticket},
                       {"user_name", "Waiter"}};
        Record envelope{{"id", member},       {"ms", 1767549900000.0},
                        {"app", "Kitchen"},   {"message", GroupMessages::OrderFinished},
                        {"payload", payload}, {"sender", "k1"}};
        (envelope.has(member) ? envelope : payload).set(member, value);
        return envelope;
    };
    const auto keep = [&](const Record &envelope) -> const Value & {
        app.PassMulticastMessage({GroupNotice::Kind::DirectMessage, "kitchen", envelope});
        return app.Messages.at(app.Messages.size() - 1);
    };
    const Record ordinary = finished("ms", 1767549900000.0);
    EXPECT_EQ(describe(keep(ordinary)), describe(ordinary));
    const QString longTicket = ticket.repeated(100);
    EXPECT_EQ(keep(finished("description", longTicket))["payload"]["description"],
              Value(shown::markup(longTicket)))
        << "as the list and the detail show it";

    const std::pair<QString, Value> members[] = {
        {"description", huge},
        {"description", QString("<b></b>").repeated(30'000) + ticket},
        {"time", huge},
        {"user_name", huge},
        {"app", huge},
        {"sender", huge},
        {"extra", huge},
        {"time", Array{huge, huge}},
        {"user_name", Record{{"a", huge}}},
    };
    for (const auto &[member, value] : members)
        EXPECT_LT(describe(keep(finished(member, value))).size(), 12'000) << member.toStdString();
    EXPECT_EQ(app.Messages.size(), 2 + std::size(members));
}

/// A station of the venue's group, which hears what the terminal acknowledges.
struct Station : PeerGroup {
    Station() { EXPECT_TRUE(join(GroupMessages::groupName(demo::VenueId), PeerNetwork::configured())); }

    /// Says these, and then a message of its own, whose acknowledgement shows that the rest has been heard.
    void say(const QList<Record> &envelopes, const QString &last)
    {
        for (const Record &envelope : envelopes + QList{finished(last)})
            sendToAllNeighbours(envelope);
        ASSERT_TRUE(eventually([&] { return acknowledged.contains(last); })) << last.toStdString();
        settle();
    }

    static Record finished(const QString &id, int user = demo::Waiter.id)
    {
        return Record{{"id", id},
                      {"message", GroupMessages::OrderFinished},
                      {"payload", Record{{"app_uid", demo::TerminalId}, {"user_id", user}}}};
    }

    QStringList acknowledged;
    Subscription hearing = noticed.connect([this](const GroupNotice &notice) {
        if (notice.envelope["message"] == Value(GroupMessages::Accepted))
            acknowledged.append(notice.envelope["payload"]["id"].toString());
    });
};

/// A kitchen station that has not heard the acknowledgement, and says the same again.
TEST_F(FinishedOrderTest, ARepeatIsAcknowledgedAgainOnceASecondAndNotKeptAgain)
{
    Station station;
    logInAsWaiter();
    ASSERT_TRUE(eventually([&] { return station.neighbourCount() == 2; })) << "the terminal and the kitchen";

    const Record mine = Station::finished("mine");
    const Record managers = Station::finished("managers", demo::Manager.id);
    station.say({mine, mine, mine, managers, managers}, "first");
    EXPECT_EQ(station.acknowledged, (QStringList{"mine", "first"}));

    clock.advance(LocalNet::AcknowledgementInterval - Milliseconds(1));
    station.say({mine}, "second");
    clock.advance(Milliseconds(1));
    station.say({mine, mine, managers}, "third");
    EXPECT_EQ(station.acknowledged, (QStringList{"mine", "first", "second", "mine", "third"}));
    EXPECT_EQ(announced, (QStringList{"mine", "first", "second", "third"}));
    EXPECT_EQ(app.Messages.size(), 4);
}

/// Anyone can name a message that the terminal has kept. Only its station, saying the same again, is
/// answered.
TEST_F(FinishedOrderTest, ARepeatIsAcknowledgedOnlyToItsStationSayingTheSame)
{
    Station station;
    Station stranger;
    logInAsWaiter();
    ASSERT_TRUE(eventually([&] { return station.neighbourCount() == 3; }));
    const Record mine = Station::finished("mine");
    station.say({mine}, "first");
    clock.advance(LocalNet::AcknowledgementInterval);

    stranger.say({mine}, "second");
    const Record changed = Station::finished("mine");
    Record payload = changed["payload"].asRecord(); // The same record, not a copy.
    payload.set("description", "Something else");
    station.say({changed}, "third");
    const QByteArray inItsName = QByteArray::fromHex(station.peerId().toLatin1());
    peers.multicast(PeerDatagram{PeerDatagram::Kind::DirectMessage,
                                 PeerDatagram::keyOf(GroupMessages::groupName(demo::VenueId)), inItsName,
                                 mine}
                        .toBytes());
    station.say({}, "fourth");
    EXPECT_EQ(station.acknowledged, (QStringList{"mine", "first", "second", "third", "fourth"}));

    station.say({mine}, "fifth");
    EXPECT_EQ(station.acknowledged.mid(5), (QStringList{"mine", "fifth"}));
    EXPECT_EQ(app.Messages.size(), 6);
}

TEST_F(FinishedOrderTest, OnlyTheMostRecentMessagesAreKept)
{
    Station station;
    logInAsWaiter();
    ASSERT_TRUE(eventually([&] { return station.neighbourCount() == 2; }));
    int next = 0;
    while (next <= MulticastProvider::MostMessages) {
        QList<Record> burst;
        while (burst.size() < 49 && next < MulticastProvider::MostMessages)
            burst.append(Station::finished(QString::number(next++)));
        station.say(burst, QString::number(next++));
    }
    EXPECT_EQ(announced.size(), MulticastProvider::MostMessages + 1);
    ASSERT_EQ(app.Messages.size(), MulticastProvider::MostMessages);
    EXPECT_EQ(app.Messages.at(0)["id"], Value("1"));
    EXPECT_EQ(app.Messages.at(MulticastProvider::MostMessages - 1)["id"],
              Value(QString::number(MulticastProvider::MostMessages)));
}

/// Setting the device's time, either way, neither answers a repeat early nor keeps it unanswered.
TEST_F(FinishedOrderTest, RepeatsAreAnsweredOnceASecondWhereverTheWallClockIsSet)
{
    Station station;
    logInAsWaiter();
    ASSERT_TRUE(eventually([&] { return station.neighbourCount() == 2; }));
    int said = 0;
    for (const auto jump : {1h, -1h}) {
        SCOPED_TRACE(jump.count());
        const Record mine = Station::finished("mine " + QString::number(jump.count()));
        const QString id = mine["id"].toString();
        station.say({mine}, QString::number(said++));
        station.acknowledged.clear();

        clock.setWallClock(clock.now().addSecs(std::chrono::seconds(jump).count()));
        station.say({mine}, QString::number(said++));
        clock.advance(LocalNet::AcknowledgementInterval);
        station.say({mine}, QString::number(said++));
        EXPECT_EQ(station.acknowledged,
                  (QStringList{QString::number(said - 2), id, QString::number(said - 1)}));
    }
}

/// However many messages neighbours send, a bounded number is held; none that its station may still be
/// repeating is forgotten for a newcomer, which is taken once its station says it again later.
TEST_F(FinishedOrderTest, AtTheBoundARepeatIsStillAnsweredAndANewcomerWaits)
{
    static_assert(HeardMessages::KeptFor >= 5 * Kitchen::RepeatInterval,
                  "a kitchen may lose repeats in a row");
    Station station;
    logInAsWaiter();
    ASSERT_TRUE(eventually([&] { return station.neighbourCount() == 2; }));
    // As many as are held, in bursts that the socket's buffer holds, each acknowledged in turn.
    int next = 0;
    const auto nextId = [&] { return QString::number(next++); };
    while (next < HeardMessages::MostHeld) {
        QList<Record> burst;
        while (burst.size() < 49 && next < HeardMessages::MostHeld - 1)
            burst.append(Station::finished(nextId()));
        station.say(burst, nextId());
    }
    ASSERT_EQ(announced.size(), HeardMessages::MostHeld);
    clock.advance(LocalNet::AcknowledgementInterval);

    station.acknowledged.clear();
    station.say({Station::finished("new")}, "0");
    EXPECT_EQ(station.acknowledged, QStringList{"0"}) << "the first is answered again, the newcomer waits";

    clock.advance(HeardMessages::KeptFor - LocalNet::AcknowledgementInterval);
    station.acknowledged.clear();
    station.say({Station::finished("0")}, "new");
    EXPECT_EQ(station.acknowledged, (QStringList{"0", "new"})) << "the first, repeated, is still held";
    EXPECT_EQ(announced.size(), HeardMessages::MostHeld + 1);
    EXPECT_EQ(announced.last(), "new");
}

/// Another host floods the terminal with direct messages, as many as are held: new ones, repeats of its own,
/// and the kitchen's ids. The kitchen's messages are each taken once, and each of its repeats is answered.
TEST_F(FinishedOrderTest, AHostThatFloodsKeepsNoMessageOfTheKitchenOut)
{
    Station kitchenStation;
    logInAsWaiter();
    ASSERT_TRUE(eventually([&] { return kitchenStation.neighbourCount() == 2; }));
    const QByteArray group = PeerDatagram::keyOf(GroupMessages::groupName(demo::VenueId));
    const QByteArray flooderId(PeerDatagram::SenderSize, 'f');
    LoopbackHost flooder;
    flooder.multicast(PeerDatagram{PeerDatagram::Kind::Hello, group, flooderId}.toBytes());
    // Every station answers a newcomer directly, from where it is reached: this station, the stand-in's
    // kitchen and the terminal.
    QSet<std::pair<QString, quint16>> stations;
    ASSERT_TRUE(eventually([&] {
        for (QNetworkDatagram hello = flooder.received(); hello.isValid(); hello = flooder.received())
            stations.insert({hello.senderAddress().toString(), quint16(hello.senderPort())});
        return stations.size() == 3;
    }));
    // Sent where the kitchen's messages arrive, so that an acknowledgement of the kitchen's shows that all
    // before it has been heard.
    int synced = 0;
    const auto flood = [&](const QStringList &ids) {
        for (qsizetype at = 0; at < ids.size(); at += 48) {
            for (const QString &id : ids.mid(at, 48)) {
                const QByteArray bytes = PeerDatagram{PeerDatagram::Kind::DirectMessage, group, flooderId,
                                                      Station::finished(id, demo::Manager.id)}
                                             .toBytes();
                for (const auto &[host, port] : stations)
                    flooder.send(bytes, QHostAddress(host), port);
            }
            kitchenStation.say({}, "sync " + QString::number(synced++));
        }
    };

    kitchenStation.say({}, "mine");
    QStringList own;
    for (int next = 0; next < HeardMessages::MostHeld; ++next)
        own.append("flood " + QString::number(next));
    int fresh = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QStringList wave = own + QStringList{"mine"};
        for (int more = 0; more < 100; ++more)
            wave.append("fresh " + QString::number(fresh++));
        flood(wave);
        EXPECT_EQ(app.LNET->heardCount(), HeardMessages::MostHeld);

        clock.advance(Kitchen::RepeatInterval);
        kitchenStation.acknowledged.clear();
        const QString next = "new " + QString::number(round);
        kitchenStation.say({Station::finished("mine")}, next);
        EXPECT_EQ(kitchenStation.acknowledged, (QStringList{"mine", next}));
    }
    EXPECT_EQ(announced.count("mine"), 1);
    EXPECT_EQ(announced.size(), 1 + synced + 6);
}

} // namespace
} // namespace qor::test
