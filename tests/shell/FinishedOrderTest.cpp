#include "fixtures/TerminalTest.h"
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

} // namespace
} // namespace qor::test
