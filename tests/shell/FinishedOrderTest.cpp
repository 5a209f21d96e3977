#include "fixtures/TerminalTest.h"
#include "services/peers/GroupMessages.h"
#include "services/peers/LocalNet.h"
#include "services/peers/LocalNetEvent.h"
#include "standin/kitchen/Kitchen.h"

namespace qor::test {
namespace {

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
    const QStringList mine{
        kitchen.announce(Record{{"app_uid", terminal}, {"user_id", QString::number(waiter)}}),
        kitchen.announce(Record{{"app_uid", terminal}, {"user_id", waiter}}),
    };
    logInAsWaiter();
    ASSERT_TRUE(eventually([&] { return kitchen.unacknowledged() == foreign; }));
    EXPECT_EQ(announced, mine);

    const Record envelope = app.Messages.at(0).asRecord();
    app.PassMulticastMessage({GroupNotice::Kind::Posting, "kitchen", envelope});
    app.PassMulticastMessage({GroupNotice::Kind::DirectMessage,
                              "kitchen",
                              {{"message", "Other"}, {"payload", envelope["payload"]}}});
    EXPECT_EQ(app.Messages.size(), 2);
}

/// A kitchen station that has not heard the acknowledgement, and says the same again.
TEST_F(FinishedOrderTest, ARepeatIsAcknowledgedAgainOnceASecondAndNotKeptAgain)
{
    PeerGroup station;
    ASSERT_TRUE(station.join(GroupMessages::groupName(demo::VenueId), PeerNetwork::configured()));
    QStringList acknowledged;
    const Subscription hearing = station.noticed.connect([&](const GroupNotice &notice) {
        if (notice.envelope["message"] == Value(GroupMessages::Accepted))
            acknowledged.append(notice.envelope["payload"]["id"].toString());
    });
    logInAsWaiter();
    ASSERT_TRUE(eventually([&] { return station.neighbourCount() == 2; })) << "the terminal and the kitchen";

    const auto finished = [&](const QString &id, int user) {
        return Record{{"id", id},
                      {"message", GroupMessages::OrderFinished},
                      {"payload", Record{{"app_uid", terminal}, {"user_id", user}}}};
    };
    // Each burst ends in a message of its own, so that its acknowledgement shows the burst has been heard.
    const auto say = [&](const QList<Record> &envelopes, const QString &last) {
        for (const Record &envelope : envelopes + QList{finished(last, waiter)})
            station.sendToAllNeighbours(envelope);
        ASSERT_TRUE(eventually([&] { return acknowledged.contains(last); }));
        settle();
    };
    const Record mine = finished("mine", waiter);
    const Record managers = finished("managers", demo::Manager.id);
    say({mine, mine, mine, managers, managers}, "first");
    EXPECT_EQ(acknowledged, (QStringList{"mine", "first"}));

    clock.advance(LocalNet::AcknowledgementInterval - Milliseconds(1));
    say({mine}, "second");
    clock.advance(Milliseconds(1));
    say({mine, mine, managers}, "third");
    EXPECT_EQ(acknowledged, (QStringList{"mine", "first", "second", "mine", "third"}));
    EXPECT_EQ(announced, (QStringList{"mine", "first", "second", "third"}));
    EXPECT_EQ(app.Messages.size(), 4);
}

} // namespace
} // namespace qor::test
