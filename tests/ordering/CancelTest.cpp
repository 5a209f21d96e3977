#include "OrderingTest.h"

#include "ordering/flows/Cancel.h"
#include "ordering/order/LineActions.h"
#include "ordering/register/RegisterWait.h"
#include "services/language/Lang.h"

namespace qor::test {
namespace {

using namespace ordering;
using namespace demo::article;

class Cancelling : public OrderingTest {
protected:
    void SetUp() override
    {
        logIn();
        open(demo::table::Waiters);
    }
};

TEST_F(Cancelling, LinesAddedBeforeTheReplyBecomeANewOrder)
{
    while (!app.OrderArticles.empty())
        deleteLine(app, app.OrderArticles[0]);
    cancelOrder(app).cancel();
    app.OrderArticleLast = add(Lager);
    awaitEvent("CancelPosition.COMPLETE");
    EXPECT_EQ(app.OrderArticleLast, app.OrderArticles.at(0));

    const Value sent = standIn.last("CancelPosition");
    EXPECT_EQ(describe(sent["position"]), R"({name: "T2 [Terrace]"})");
    EXPECT_EQ(sent["invoice_id"], demo::order::Waiters);
    EXPECT_EQ(sent["articles_changed"].items().size(), 3U);
    EXPECT_EQ(lines(), "1 Lager");
    EXPECT_EQ(pending(), "1 Lager");
    EXPECT_TRUE(app.OrderDetails.isLocalOrder);
}

TEST_F(Cancelling, ADoubleTapSendsOneRequest)
{
    standIn.misbehave({Fault::Hold});
    Subscription discarding = discardOrder(app, {});
    ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
    bool told = false;
    discarding = discardOrder(app, [&](CancelResult) { told = true; });
    standIn.release();

    ASSERT_TRUE(eventually([&] { return told; }));
    EXPECT_EQ(standIn.count("CancelPosition"), 1);
    EXPECT_EQ(standIn.kitchenQuantity(Cappuccino), -2);
}

/// Setting the device's time neither sends the cancel again early nor keeps it from being sent again.
TEST_F(Cancelling, TheCancelOnItsWayIsWaitedForAsLongWhereverTheWallClockIsSet)
{
    standIn.misbehave({.fault = Fault::Hold, .times = standin::Always});
    Subscription discarding = discardOrder(app, {});
    ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));

    clock.setWallClock(clock.now().addSecs(3600));
    discarding = discardOrder(app, {});
    settle();
    EXPECT_EQ(standIn.heldCount(), 1) << "set forward";

    clock.setWallClock(clock.now().addSecs(-2 * 3600));
    clock.advance(patience);
    discarding = discardOrder(app, {});
    EXPECT_TRUE(eventually([this] { return standIn.heldCount() == 2; })) << "set back";
}

TEST_F(Cancelling, ADiscardThatGetsNoReplyChangesNothingAndCanBeRepeated)
{
    add(Lager);
    standIn.misbehave({Fault::Refuse});
    const Subscription failed = discardOrder(app, [](CancelResult) { FAIL(); });
    awaitEvent("Connection.ERROR");
    EXPECT_EQ(app.OrderArticles.size(), 4U);
    EXPECT_EQ(pending(), "1 Lager");

    standIn.behave();
    standIn.misbehave({.fault = Fault::ErrorCode});
    discardOrder(app, {}).cancel();
    EXPECT_EQ(awaitDialog().title(), Lang::alerts("order_changed_on_pos.title"));
    EXPECT_EQ(lines() + pending(), "") << "a refused cancel lets go of the order all the same";
}

TEST_F(Cancelling, ALocalOrderIsDroppedWithoutARequest)
{
    app.POSReset();
    decreaseLine(app, add(Lager));
    app.OrderDetails.customer_id = 7;
    std::optional<CancelResult> result;
    dropEmptiedOrder(app, Header::Keep, [&](CancelResult how) { result = how; }).cancel();

    EXPECT_EQ(result, CancelResult::Dropped);
    EXPECT_TRUE(app._BONProcessor.ArticlesChanged.empty());
    EXPECT_EQ(app.OrderDetails.customer_id, 7);
}

} // namespace
} // namespace qor::test
