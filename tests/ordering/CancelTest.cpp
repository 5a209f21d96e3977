#include "OrderingTest.h"

#include "ordering/flows/Cancel.h"
#include "ordering/flows/Pay.h"
#include "ordering/flows/Save.h"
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

    /// What the register holds of the article and the kitchen was never told. The demo's stored orders were
    /// never ticketed, so the kitchen is held to what each article lacks.
    double unticketed(Id article)
    {
        double ordered = 0;
        for (const standin::StoredOrder &order : standIn.orders()) {
            for (const Value &row : order.rows)
                ordered += row["article_id"] == article ? row["quantity"].toNumber() : 0;
        }
        return ordered - standIn.kitchenQuantity(article);
    }

    static constexpr Id Articles[] = {Cappuccino, Croissant, Cheesecake, Lager, Burger, Espresso};
    QMap<Id, double> unticketedNow()
    {
        QMap<Id, double> now;
        for (const Id article : Articles)
            now[article] = unticketed(article);
        return now;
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

/// A cancel whose reply does not say how far the register got lets go of the order, as any reply does, and
/// lines added while it was on its way stay as a new order that carries none of it: the register and the
/// kitchen agree on what is ordered whether the register carried the cancel out or not.
TEST_F(Cancelling, ACancelInDoubtLetsGoOfTheOrderAndWhatIsAddedMeanwhileStartsANewOne)
{
    const standin::Misbehaviour carriedOut{.fault = Fault::VagueReply, .type = "CancelPosition", .code = 0};
    const standin::Misbehaviour notCarriedOut{
        .fault = Fault::Substitute, .type = "CancelPosition", .data = Record{}};
    const struct {
        standin::Misbehaviour vague;
        Id table;
        bool addedMeanwhile;
        Id freeTable;
    } cases[] = {
        {notCarriedOut, demo::table::Waiters, false, 0},
        {notCarriedOut, demo::table::Waiters, true, demo::table::Free},
        {carriedOut, demo::table::Waiters, true, demo::table::OtherFree},
        {carriedOut, demo::table::Managers, false, 0},
    };
    for (const auto &[vague, table, addedMeanwhile, freeTable] : cases) {
        SCOPED_TRACE(testing::Message() << table << (vague.fault == Fault::VagueReply ? " carried out" : "")
                                        << (addedMeanwhile ? ", a line added meanwhile" : ""));
        open(table);
        const QMap<Id, double> before = unticketedNow();
        standIn.misbehave(vague);
        while (!app.OrderArticles.empty())
            deleteLine(app, app.OrderArticles[0]);
        cancelOrder(app).detach();
        if (addedMeanwhile)
            add(Espresso);
        EXPECT_EQ(awaitDialog().title(), Lang::alerts("order_in_doubt_cancel.title"));
        answerDialog();

        EXPECT_TRUE(app.OrderDetails.isLocalOrder);
        EXPECT_EQ(pending(), addedMeanwhile ? "1 Espresso" : "");
        if (addedMeanwhile) {
            saveOnto(freeTable);
            EXPECT_EQ(standIn.last("SavePosition")["articles_changed"].items().size(), 1U);
        }
        EXPECT_EQ(unticketedNow(), before);
    }
    EXPECT_EQ(standIn.count("CancelPosition"), 4);
}

/// A save or payment left in doubt may have carried the order's kitchen entries to the register already, so
/// the waiter who then ends the order lets it go here: a cancel would carry those entries once more.
TEST_F(Cancelling, AnOrderThatASaveOrPaymentLeftInDoubtIsLetGoWhenTheWaiterEndsIt)
{
    enum class Doubt { CarriedOut, NotCarriedOut, BrokenOnceTheWaitWasTappedAway };
    const struct {
        const char *request;
        Doubt doubt;
    } cases[] = {{"SavePosition", Doubt::CarriedOut},
                 {"SavePosition", Doubt::NotCarriedOut},
                 {"SavePosition", Doubt::BrokenOnceTheWaitWasTappedAway},
                 {"InvoicePosition", Doubt::NotCarriedOut},
                 {"InvoicePosition", Doubt::CarriedOut}};
    choosePrinter();
    for (const auto &[request, doubt] : cases) {
        SCOPED_TRACE(testing::Message() << request << ' ' << int(doubt));
        open(demo::table::Waiters);
        add(Espresso);
        const QMap<Id, double> before = unticketedNow();
        if (doubt == Doubt::CarriedOut)
            standIn.misbehave({.fault = Fault::VagueReply, .type = request, .code = 0});
        else if (doubt == Doubt::NotCarriedOut)
            standIn.misbehave({.fault = Fault::Substitute, .type = request, .data = Record{}});
        else
            standIn.misbehave({.fault = Fault::Hold, .type = request});
        Subscription storing = request == QString("SavePosition")
                                   ? save(app, SaveTarget(app.OrderDetails), {})
                                   : pay(app, method(demo::payment::Cash), {});
        if (doubt == Doubt::BrokenOnceTheWaitWasTappedAway) {
            tapTheWaitAway();
            standIn.resetConnections();
            EXPECT_EQ(awaitDialog().title(), Lang::alerts("order_in_doubt_save.title"));
            answerDialog();
        }
        ASSERT_TRUE(eventually([this] { return !app.awaitsStoringReply(); }));
        ASSERT_FALSE(app.OrderDetails.isLocalOrder) << "the order is kept";

        std::optional<CancelResult> result;
        discardOrder(app, [&](CancelResult how) { result = how; }).cancel();
        EXPECT_EQ(result, CancelResult::Dropped);
        EXPECT_EQ(lines() + pending(), "");
        settle();
        EXPECT_EQ(standIn.count("CancelPosition"), 0);
        if (request == QString("SavePosition")) {
            EXPECT_EQ(unticketedNow(), before) << "the register and the kitchen agree";
        }
    }
}

/// Lines that the kitchen never hears of leave no entry behind as they go: the register's order is known by
/// its invoice all the same.
TEST_F(Cancelling, AStoredOrderInDoubtIsKnownOnceItsLinesHaveGoneWithoutATrace)
{
    for (const Line &line : app.OrderArticles)
        line->article_group_id = -1;
    standIn.misbehave({.fault = Fault::VagueReply, .type = "SavePosition", .code = 0});
    save(app, SaveTarget(app.OrderDetails), {}).detach();
    ASSERT_TRUE(eventually([this] { return !app.awaitsStoringReply(); }));

    while (!app.OrderArticles.empty())
        deleteLine(app, app.OrderArticles[0]);
    ASSERT_EQ(pending(), "");
    cancelOrder(app).detach();
    settle();
    EXPECT_EQ(standIn.count("CancelPosition"), 0);
    EXPECT_TRUE(app.OrderDetails.isLocalOrder);
}

/// Only a save or payment still owed is told before another goes out: a cancel past its patience is not
/// one that the waiter is asked about as saved or paid.
TEST_F(Cancelling, APaymentAfterACancelThatWasNotAnsweredGoesOutAtOnce)
{
    choosePrinter();
    standIn.misbehave({Fault::Hold, "CancelPosition"});
    while (!app.OrderArticles.empty())
        deleteLine(app, app.OrderArticles[0]);
    cancelOrder(app).detach();
    ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
    clock.advance(patience);
    add(Espresso);

    pay(app, method(demo::payment::Cash), {}).detach();
    EXPECT_TRUE(eventually([this] { return standIn.count("InvoicePosition") == 1; }));
    EXPECT_EQ(dialogTitle(), "");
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
