#include "OrderingTest.h"

#include "ordering/flows/Cancel.h"
#include "ordering/order/LineActions.h"
#include "ordering/register/RegisterWait.h"
#include "services/language/Lang.h"
#include "standin/venue/Venue.h"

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

enum class FollowUp { AddALine, CancelTheEmptiedOrder, CancelTheWholeOrder };

class AfterACancelInDoubt : public Cancelling, public testing::WithParamInterface<FollowUp> {};

/// Whatever the waiter does next with an order whose cancel was left in doubt, the register and the kitchen
/// agree on what is ordered, whether the register carried that cancel out or not: the cancel is never sent
/// again, and a line added to the emptied order starts a new one that carries none of it.
TEST_P(AfterACancelInDoubt, TheRegisterAndTheKitchenAgreeOnWhatIsOrdered)
{
    const Id articles[] = {Cappuccino, Croissant, Cheesecake, Lager, Burger, Espresso};
    // The demo's stored orders were never ticketed, so the kitchen is held to what each article lacks.
    const auto unticketed = [this](Id article) {
        double ordered = 0;
        for (const standin::StoredOrder &order : standIn.orders()) {
            for (const Value &row : order.rows)
                ordered += row["article_id"] == article ? row["quantity"].toNumber() : 0;
        }
        return ordered - standIn.kitchenQuantity(article);
    };
    const struct {
        standin::Misbehaviour vague;
        Id table;
        Id freeTable;
        const char *outcome;
    } cases[] = {
        {{.fault = Fault::VagueReply, .type = "CancelPosition", .code = 0},
         demo::table::Waiters,
         demo::table::Free,
         "carried out"},
        {{.fault = Fault::Substitute, .type = "CancelPosition", .data = Record{}},
         demo::table::Managers,
         demo::table::OtherFree,
         "not carried out"},
    };
    for (const auto &[vague, table, freeTable, outcome] : cases) {
        SCOPED_TRACE(outcome);
        open(table);
        QMap<Id, double> before;
        for (const Id article : articles)
            before[article] = unticketed(article);
        standIn.misbehave(vague);
        if (GetParam() == FollowUp::CancelTheWholeOrder) {
            discardOrder(app, {}).detach();
        } else {
            while (!app.OrderArticles.empty())
                deleteLine(app, app.OrderArticles[0]);
            cancelOrder(app).detach();
        }
        EXPECT_EQ(awaitDialog().title(), Lang::alerts("order_in_doubt_cancel.title"));
        answerDialog();
        ASSERT_FALSE(app.OrderDetails.isLocalOrder) << "the order is kept";

        if (GetParam() == FollowUp::AddALine) {
            add(Espresso);
            EXPECT_TRUE(app.OrderDetails.isLocalOrder);
            EXPECT_EQ(pending(), "1 Espresso");
            saveOnto(freeTable);
            EXPECT_EQ(standIn.last("SavePosition")["articles_changed"].items().size(), 1U);
        } else {
            std::optional<CancelResult> result;
            discardOrder(app, [&](CancelResult how) { result = how; }).cancel();
            EXPECT_EQ(result, CancelResult::Dropped);
            EXPECT_EQ(lines() + pending(), "");
            EXPECT_TRUE(app.OrderDetails.isLocalOrder);
        }
        settle();
        for (const Id article : articles)
            EXPECT_EQ(unticketed(article), before[article]) << article;
    }
    EXPECT_EQ(standIn.count("CancelPosition"), 2);
}

INSTANTIATE_TEST_SUITE_P(Cancelling, AfterACancelInDoubt,
                         testing::Values(FollowUp::AddALine, FollowUp::CancelTheEmptiedOrder,
                                         FollowUp::CancelTheWholeOrder));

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
