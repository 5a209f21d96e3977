#include "services/peers/LocalNet.h"

#include "model/state/AppVars.h"
#include "platform/events/EventDispatcher.h"
#include "platform/peers/PeerGroup.h"
#include "platform/time/ManualClock.h"
#include "services/peers/GroupMessages.h"
#include "services/peers/HeardMessages.h"
#include "services/peers/LocalNetEvent.h"
#include "support/LoopbackPeers.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

using namespace std::chrono_literals;

using Kind = GroupNotice::Kind;

/// Another station of the venue.
struct Neighbour : PeerGroup {
    Neighbour() { EXPECT_TRUE(join("ved.uzidor.EzezuZev/venue-7", PeerNetwork::configured())); }

    QString messages() const
    {
        QStringList names;
        for (const Record &envelope : received)
            names.append(envelope["message"].toString());
        return names.join(' ');
    }

    std::vector<Record> received;
    Subscription notices = noticed.connect([this](const GroupNotice &notice) {
        if (notice.envelope.size() > 0)
            received.push_back(notice.envelope);
    });
};

class LocalNetTest : public testing::Test, public LocalNetHost {
protected:
    LocalNetTest() { AppVars::ClientData = {{"pe_uid", "venue-7"}}; }
    ~LocalNetTest() override { AppVars::reset(); }

    QString appName() const override { return "QOR Virud"; }
    EventDispatcher &groupEvents() override { return events; }
    void PassMulticastMessage(const GroupNotice &notice) override
    {
        if (notice.kind == Kind::DirectMessage || notice.kind == Kind::Posting)
            passedOn.append(notice.envelope["id"].toString());
    }

    ManualClock clock;
    LoopbackPeers network;
    EventDispatcher events;
    QStringList passedOn;
    QList<int> groupSizes;
    Subscription status =
        events.on<LocalNetEvent>("LOCALNET.onGroupStatus", [this](const LocalNetEvent &event) {
            groupSizes.append(event.data.toInt());
        });
    LocalNet member{*this};
};

TEST_F(LocalNetTest, WelcomesANeighbourAndCountsTheGroup)
{
    member.BroadcastMessage("Before the join");
    {
        const Neighbour neighbour;
        ASSERT_TRUE(eventually([&] { return !neighbour.received.empty(); }));
        settle();
        EXPECT_EQ(neighbour.messages(), "Welcome");

        const Record &welcome = neighbour.received.front();
        EXPECT_EQ(welcome.keys().join(' '), "id ms app message payload sender");
        EXPECT_EQ(welcome["id"].toString().size(), 36);
        EXPECT_EQ(welcome["ms"], Value(clock.now().toMSecsSinceEpoch()));
        EXPECT_EQ(welcome["app"], Value("QOR Virud"));
        EXPECT_TRUE(welcome["payload"].isNull());
    }
    EXPECT_TRUE(eventually([&] { return groupSizes == QList{2, 1}; }));
}

TEST_F(LocalNetTest, KeepsAMessageForEachNewNeighbourUntilItIsAcknowledged)
{
    ASSERT_TRUE(eventually([&] { return member.isJoined(); }));
    member.BroadcastMessage("Kept");
    member.BroadcastMessage("Once", nullptr, true);
    const Value sentAt = clock.now().toMSecsSinceEpoch();
    clock.advance(Milliseconds(500));
    {
        Neighbour first;
        ASSERT_TRUE(eventually([&] { return first.messages() == "Welcome Kept"; }));
        EXPECT_EQ(first.received[1]["ms"], sentAt);
        first.sendToAllNeighbours({{"id", "a"},
                                   {"message", "QOR::MSG_ACCEPTED"},
                                   {"payload", Record{{"id", first.received[1]["id"]}}}});
        ASSERT_TRUE(eventually([&] { return !passedOn.isEmpty(); }));
    }
    const Neighbour second;
    ASSERT_TRUE(eventually([&] { return groupSizes.size() == 3; }));
    member.BroadcastMessage("Last");
    ASSERT_TRUE(eventually([&] { return second.messages().endsWith("Last"); }));
    EXPECT_EQ(second.messages(), "Welcome Last");
}

TEST_F(LocalNetTest, PostsWhenItKnowsNoNeighbour)
{
    ASSERT_TRUE(eventually([&] { return member.isJoined(); }));
    const Neighbour unheardSoFar;
    member.BroadcastMessage("Posted", nullptr, true);
    EXPECT_TRUE(eventually([&] { return unheardSoFar.messages().contains("Posted"); }));
}

TEST_F(LocalNetTest, StopsOnlyTheRepeatsOfOrdinaryDirectMessages)
{
    Neighbour neighbour;
    ASSERT_TRUE(eventually([&] { return neighbour.neighbourCount() == 1; }));
    const Record order{{"id", "order"}, {"message", "RAVOZU::ORDER_FINISHED"}};
    const Record welcome{{"id", "welcome"}, {"message", "Welcome"}};
    const Record accepted{{"id", "accepted"}, {"message", "QOR::MSG_ACCEPTED"}};
    for (const Record &envelope : {order, order, welcome, welcome, accepted, accepted})
        neighbour.sendToAllNeighbours(envelope);
    ASSERT_TRUE(eventually([&] { return passedOn.size() >= 5; }));
    neighbour.post(order);
    ASSERT_TRUE(eventually([&] { return passedOn.size() >= 6; }));
    EXPECT_EQ(passedOn.join(' '), "order welcome welcome accepted accepted order");
}

/// Anyone on the network can send ids of any size; each held one would stay in memory for a while.
TEST_F(LocalNetTest, RefusesIdsThatNoStationOfTheGroupMakes)
{
    Neighbour neighbour;
    ASSERT_TRUE(eventually([&] { return neighbour.neighbourCount() == 1; }));
    const QString guid = QString(GroupMessages::IdLength, 'g');
    const QList<Value> refused{Value(guid + 'g'), Value(QString(30'000, 'x')), Value(7), Value(nullptr),
                               Value()};
    for (const Value &id : refused) {
        for (const char *message : {"RAVOZU::ORDER_FINISHED", "Welcome", "QOR::MSG_ACCEPTED"})
            neighbour.sendToAllNeighbours({{"id", id}, {"message", message}});
    }
    neighbour.sendToAllNeighbours({{"id", guid}, {"message", "RAVOZU::ORDER_FINISHED"}});
    ASSERT_TRUE(eventually([&] { return !passedOn.isEmpty(); }));
    settle();
    EXPECT_EQ(passedOn, QStringList{guid});
}

TEST(HeardMessages, HoldsABoundedNumberAndForgetsTheOneHeardLongestAgo)
{
    ManualClock clock;
    HeardMessages heard;
    // A newcomer every 20 ms for a minute: more than are held, but never more than half within KeptFor.
    const Milliseconds spacing = 2 * HeardMessages::KeptFor / HeardMessages::MostHeld;
    const int newcomers = static_cast<int>(1min / spacing);
    ASSERT_TRUE(heard.take("repeated every 2 s"));
    for (int next = 0; next < newcomers; ++next) {
        ASSERT_TRUE(heard.take(QString::number(next))) << next;
        ASSERT_LE(heard.size(), HeardMessages::MostHeld);
        if (next % 100 == 0) {
            ASSERT_NE(heard.repeat("repeated every 2 s"), nullptr) << next;
        }
        clock.advance(spacing);
    }
    EXPECT_EQ(heard.size(), HeardMessages::MostHeld);
    EXPECT_EQ(heard.find("repeated every 2 s")->count, 1 + newcomers / 100);
    EXPECT_EQ(heard.find(QString::number(newcomers - HeardMessages::MostHeld)), nullptr);
    EXPECT_NE(heard.find(QString::number(newcomers - HeardMessages::MostHeld + 1)), nullptr);
}

TEST(HeardMessages, ForgetsNoneHeardWithinKeptFor)
{
    ManualClock clock;
    HeardMessages heard;
    for (int next = 0; next < HeardMessages::MostHeld; ++next)
        ASSERT_TRUE(heard.take(QString::number(next)));
    clock.advance(HeardMessages::KeptFor / 2);
    EXPECT_NE(heard.repeat("0"), nullptr);
    clock.advance(HeardMessages::KeptFor / 2 - 1ms);
    EXPECT_FALSE(heard.take("newcomer"));

    clock.advance(1ms);
    EXPECT_TRUE(heard.take("newcomer"));
    EXPECT_EQ(heard.size(), HeardMessages::MostHeld);
    EXPECT_EQ(heard.find("1"), nullptr);
    EXPECT_NE(heard.find("0"), nullptr) << "it was repeated";
}

} // namespace
} // namespace qor::test
