/*
 * Runs a LocalNet member and its neighbours on a loopback network to check who hears which
 * message, and tests HeardMessages, a bounded memory of message ids, by itself. The fixture acts
 * as the member's host and collects what the member passes on and the group sizes it reports.
 * Network messages arrive through the event loop, so those tests wait for a visible effect before
 * the next step. The HeardMessages tests use no network and move the clock by hand, because the
 * time since an id was last heard decides what may be forgotten.
 */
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
    // The name ends in the pe_uid that the fixture sets, so that neighbour and member meet in one
    // group.
    Neighbour() { EXPECT_TRUE(join("ved.uzidor.EzezuZev/venue-7", PeerNetwork::configured())); }

    // Joins the names in order of arrival, so a whole conversation compares as one string, such as
    // "Welcome Kept".
    QString messages() const
    {
        QStringList names;
        for (const Record &envelope : received)
            names.append(envelope["message"].toString());
        return names.join(' ');
    }

    std::vector<Record> received;
    // Connected before the constructor's body joins, so no early notice is missed, and declared
    // after received, which the handler fills. Notices with an empty envelope are left out.
    Subscription notices = noticed.connect([this](const GroupNotice &notice) {
        if (notice.envelope.size() > 0)
            received.push_back(notice.envelope);
    });
};

class LocalNetTest : public testing::Test, public LocalNetHost {
protected:
    // This body runs after member has been constructed, so the member cannot see the venue id in
    // its own constructor and has to look it up later.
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
    // Stands after the events and groupSizes it uses and before member, so it already listens when
    // the member reports its first group size.
    Subscription status =
        events.on<LocalNetEvent>("LOCALNET.onGroupStatus", [this](const LocalNetEvent &event) {
            groupSizes.append(event.data.toInt());
        });
    LocalNet member{*this};
};

TEST_F(LocalNetTest, WelcomesANeighbourAndCountsTheGroup)
{
    // Nothing said before the join is kept for later: the neighbour must hear the Welcome and no
    // more.
    member.BroadcastMessage("Before the join");
    {
        const Neighbour neighbour;
        ASSERT_TRUE(eventually([&] { return !neighbour.received.empty(); }));
        // Gives a wrongly kept message time to arrive; the wait above ends with the first message.
        settle();
        EXPECT_EQ(neighbour.messages(), "Welcome");

        const Record &welcome = neighbour.received.front();
        EXPECT_EQ(welcome.keys().join(' '), "id ms app message payload sender");
        EXPECT_EQ(welcome["id"].toString().size(), 36);
        EXPECT_EQ(welcome["ms"], Value(clock.now().toMSecsSinceEpoch()));
        EXPECT_EQ(welcome["app"], Value("QOR Virud"));
        EXPECT_TRUE(welcome["payload"].isNull());
    }
    // The count includes the member itself: 2 with the neighbour, then 1 after the block has
    // destroyed it.
    EXPECT_TRUE(eventually([&] { return groupSizes == QList{2, 1}; }));
}

TEST_F(LocalNetTest, KeepsAMessageForEachNewNeighbourUntilItIsAcknowledged)
{
    ASSERT_TRUE(eventually([&] { return member.isJoined(); }));
    // Nobody else is in the group yet. The first message is held for those who join later; the
    // true in the second call makes it go out once only, so no newcomer hears it.
    member.BroadcastMessage("Kept");
    member.BroadcastMessage("Once", nullptr, true);
    // A held message carries the time it was said, not the time 500 ms later when it is delivered.
    const Value sentAt = clock.now().toMSecsSinceEpoch();
    clock.advance(Milliseconds(500));
    {
        Neighbour first;
        ASSERT_TRUE(eventually([&] { return first.messages() == "Welcome Kept"; }));
        EXPECT_EQ(first.received[1]["ms"], sentAt);
        // The acknowledgement has an id of its own and names the message it accepts in the
        // payload.
        first.sendToAllNeighbours({{"id", "a"},
                                   {"message", "QOR::MSG_ACCEPTED"},
                                   {"payload", Record{{"id", first.received[1]["id"]}}}});
        ASSERT_TRUE(eventually([&] { return !passedOn.isEmpty(); }));
    }
    const Neighbour second;
    // The three reports are 2 for the first neighbour, 1 after it left and 2 for the second.
    ASSERT_TRUE(eventually([&] { return groupSizes.size() == 3; }));
    // Marks the end of the conversation: a message still held would have shown up between Welcome
    // and Last.
    member.BroadcastMessage("Last");
    ASSERT_TRUE(eventually([&] { return second.messages().endsWith("Last"); }));
    EXPECT_EQ(second.messages(), "Welcome Last");
}

TEST_F(LocalNetTest, PostsWhenItKnowsNoNeighbour)
{
    ASSERT_TRUE(eventually([&] { return member.isJoined(); }));
    // No events have been processed since this neighbour joined, so the member does not know it
    // yet and has nobody to send to directly.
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
    // Each envelope goes out twice under the same id. The order is passed on once, the other two
    // kinds both times, which makes 1 + 2 + 2 = 5.
    for (const Record &envelope : {order, order, welcome, welcome, accepted, accepted})
        neighbour.sendToAllNeighbours(envelope);
    ASSERT_TRUE(eventually([&] { return passedOn.size() >= 5; }));
    // A posting is passed on although its id was already heard in a direct message. Waiting for
    // the five first keeps it last in the list.
    neighbour.post(order);
    ASSERT_TRUE(eventually([&] { return passedOn.size() >= 6; }));
    EXPECT_EQ(passedOn.join(' '), "order welcome welcome accepted accepted order");
}

/// Anyone on the network can send ids of any size; each held one would stay in memory for a while.
TEST_F(LocalNetTest, RefusesIdsThatNoStationOfTheGroupMakes)
{
    Neighbour neighbour;
    ASSERT_TRUE(eventually([&] { return neighbour.neighbourCount() == 1; }));
    // An id of exactly IdLength characters is still accepted. One character more, a number, null
    // or no id at all is refused, even for the kinds whose repeats are let through.
    const QString guid = QString(GroupMessages::IdLength, 'g');
    const QList<Value> refused{Value(guid + 'g'), Value(QString(30'000, 'x')), Value(7), Value(nullptr),
                               Value()};
    for (const Value &id : refused) {
        for (const char *message : {"RAVOZU::ORDER_FINISHED", "Welcome", "QOR::MSG_ACCEPTED"})
            neighbour.sendToAllNeighbours({{"id", id}, {"message", message}});
    }
    // Sent after the fifteen refused ones, so its arrival shows that the member is still passing
    // messages on; settle then leaves time for stragglers.
    neighbour.sendToAllNeighbours({{"id", guid}, {"message", "RAVOZU::ORDER_FINISHED"}});
    ASSERT_TRUE(eventually([&] { return !passedOn.isEmpty(); }));
    settle();
    EXPECT_EQ(passedOn, QStringList{guid});
}

const QHostAddress kitchen("192.168.1.20");

TEST(HeardMessages, HoldsABoundedNumberAndForgetsTheOneHeardLongestAgo)
{
    ManualClock clock;
    HeardMessages heard;
    // A newcomer every 20 ms for a minute: more than are held, but never more than half within KeptFor.
    const Milliseconds spacing = 2 * HeardMessages::KeptFor / HeardMessages::MostHeld;
    // A spacing of 20 ms gives 3000 newcomers. Only MostHeld / 2 of them fall within one KeptFor,
    // so a full memory has an entry old enough to give up and take succeeds.
    const int newcomers = static_cast<int>(1min / spacing);
    ASSERT_TRUE(heard.take("repeated every 2 s", kitchen));
    for (int next = 0; next < newcomers; ++next) {
        ASSERT_TRUE(heard.take(QString::number(next), kitchen)) << next;
        ASSERT_LE(heard.size(), HeardMessages::MostHeld);
        // A hundred steps of 20 ms are 2 s. Each repeat makes this id the latest heard again, so
        // it outlives newcomers taken after it.
        if (next % 100 == 0) {
            ASSERT_NE(heard.repeat("repeated every 2 s", kitchen), nullptr) << next;
        }
        clock.advance(spacing);
    }
    EXPECT_EQ(heard.size(), HeardMessages::MostHeld);
    // One for the take and 30 for the repeats at 0, 100 and so on up to 2900.
    EXPECT_EQ(heard.find("repeated every 2 s")->count, 1 + newcomers / 100);
    // The repeated id fills one place, which leaves MostHeld - 1 for the latest newcomers. The
    // oldest number still held is therefore newcomers - MostHeld + 1.
    EXPECT_EQ(heard.find(QString::number(newcomers - HeardMessages::MostHeld)), nullptr);
    EXPECT_NE(heard.find(QString::number(newcomers - HeardMessages::MostHeld + 1)), nullptr);
}

TEST(HeardMessages, ForgetsNoneHeardWithinKeptFor)
{
    ManualClock clock;
    HeardMessages heard;
    for (int next = 0; next < HeardMessages::MostHeld; ++next)
        ASSERT_TRUE(heard.take(QString::number(next), kitchen));
    clock.advance(HeardMessages::KeptFor / 2);
    // Renews "0" halfway, while the other ids keep their first time.
    EXPECT_NE(heard.repeat("0", kitchen), nullptr);
    clock.advance(HeardMessages::KeptFor / 2 - 1ms);
    // The others were heard KeptFor - 1 ms ago, so the full memory refuses the newcomer rather
    // than forget one too early.
    EXPECT_FALSE(heard.take("newcomer", kitchen));

    // At exactly KeptFor an id may be forgotten. "1" is then among those heard longest ago, while
    // "0" is only half that old.
    clock.advance(1ms);
    EXPECT_TRUE(heard.take("newcomer", kitchen));
    EXPECT_EQ(heard.size(), HeardMessages::MostHeld);
    EXPECT_EQ(heard.find("1"), nullptr);
    EXPECT_NE(heard.find("0"), nullptr) << "it was repeated";
}

/// For a minute, a host repeats as many ids of its own as are held, names the kitchen's, and sends new ones,
/// each second. The kitchen says a new message every 10 seconds and repeats each for 6 seconds.
TEST(HeardMessages, AHostThatFloodsTakesRoomOnlyFromItself)
{
    ManualClock clock;
    HeardMessages heard;
    const QHostAddress flooder("192.168.1.66");
    const auto flood = [](int n) { return "flood " + QString::number(n); };
    int fresh = 0;
    while (heard.size() < HeardMessages::MostHeld)
        ASSERT_TRUE(heard.take(flood(fresh++), flooder));

    QStringList orders;
    for (int second = 0; second < 60; ++second) {
        SCOPED_TRACE(second);
        if (second % 10 == 0) {
            orders.append("order " + QString::number(second));
            // In second 0 the clock has not moved since the flooder filled the memory, so no entry
            // is old enough to be forgotten. The kitchen must still get a place, at the flooder's
            // cost.
            ASSERT_TRUE(heard.take(orders.last(), kitchen));
        }
        // An order from second 20 is repeated at 20, 22 and 24, and each time it must still be
        // held.
        if (second % 2 == 0 && second % 10 < 6) {
            ASSERT_NE(heard.repeat(orders.last(), kitchen), nullptr);
        }
        for (int old = 0; old < HeardMessages::MostHeld; ++old)
            heard.repeat(flood(old), flooder);
        // A repeat from another address must not renew an entry, or the flooder could keep old
        // orders of the kitchen in memory.
        for (const QString &order : orders)
            heard.repeat(order, flooder);
        for (int more = 0; more < 200; ++more)
            heard.take(flood(fresh++), flooder);
        ASSERT_EQ(heard.size(), HeardMessages::MostHeld);
        clock.advance(1s);
    }
    // The clock now stands at 60 s. The kitchen last repeated its latest order at 54 s and its
    // first one at 4 s.
    EXPECT_NE(heard.find(orders.last()), nullptr);
    EXPECT_EQ(heard.find(orders.first()), nullptr)
        << "its kitchen stopped repeating it; the flooder cannot keep it";
}

} // namespace
} // namespace qor::test
