#include "services/peers/LocalNet.h"

#include "model/state/AppVars.h"
#include "platform/events/EventDispatcher.h"
#include "platform/peers/PeerGroup.h"
#include "platform/time/ManualClock.h"
#include "services/peers/LocalNetEvent.h"
#include "support/LoopbackPeers.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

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

} // namespace
} // namespace qor::test
