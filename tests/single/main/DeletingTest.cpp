/*
 * Deletes lines one by one and follows the CancelPosition request that goes out once the last is
 * gone. The tests let the register hold, break, refuse or vaguely answer that request, then check
 * what becomes of the order, its name and its entries in ArticlesChanged. A fault has to be set
 * before deleteEveryLine, because the last delete sends the request.
 */
#include "services/language/Lang.h"
#include "single/main/MainScreenTest.h"

namespace qor::test {

using namespace demo::article;

class Deleting : public MainScreenTest {
protected:
    // A delete leaves no line selected, so row 0 is tapped anew in each pass. The user must have
    // the right to delete every line, or the loop does not end. Emptying the order sets off the
    // cancel.
    void deleteEveryLine()
    {
        while (!app.OrderArticles.empty()) {
            tap(row(0));
            tap("btn_delete");
        }
    }

    bool showsANewOrder()
    {
        return eventually([this] { return text("info_order") == "Novi sto"; });
    }
};

TEST_F(Deleting, TakesOutTheSelectedLineAndLeavesNoneSelected)
{
    openSingleSet();
    for (const int article : {Espresso, Lager, Croissant})
        tap(tile(article));

    // The newest line is on top, so row 1 is the lager. The second delete finds nothing selected:
    // it brings up the mark and takes no line, which leaves 1,60 + 2,20 = 3,80.
    tap(row(1));
    tap("btn_delete");
    tap("btn_delete");

    EXPECT_EQ(lineNames(), (QStringList{"Croissant", "Espresso"}));
    EXPECT_EQ(text("pos_total"), "3,80 EUR");
    EXPECT_EQ(text("AlertMark"), "?");
    // Two lines remain, and a cancel is for an order that has been emptied.
    EXPECT_EQ(standIn.count("CancelPosition"), 0);
}

TEST_F(Deleting, AWaiterWithoutTheRightDeletesOnlyWhatTheRegisterDoesNotHold)
{
    openSingleSet(demo::Waiter);
    openStoredOrder(demo::order::Waiters);
    const QStringList stored = lineNames();
    // A tapped article is selected at once, so the first delete takes this new lager. Row 0 is
    // then a stored line, whose delete is refused.
    tap(tile(Lager));
    tap("btn_delete");

    tap(row(0));
    tap("btn_delete");

    EXPECT_EQ(dialogMessage(), Lang::alerts("TABLE_article_remove_affects_bon.text"));
    EXPECT_EQ(lineNames(), stored);
    EXPECT_EQ(text("pos_total"), "11,50 EUR");
}

TEST_F(Deleting, TheLastLineCancelsEvenAnOrderThatWasNeverStored)
{
    openSingleSet();
    tap(tile(Espresso));

    tap("btn_delete");
    // The order is already empty here, and this tap must not send a second cancel.
    tap("btn_delete");

    ASSERT_TRUE(eventually(
        [this] { return app._BONProcessor.ArticlesChanged.empty() && standIn.count("CancelPosition"); }));
    const Value sent = standIn.last("CancelPosition");
    // An order that was never stored goes out with the id 0.
    EXPECT_EQ(sent["invoice_id"], Value(0));
    EXPECT_EQ(sent["user_id"], Value(demo::Manager.id));
    EXPECT_EQ(describe(sent["position"]), "{name: null}");
    EXPECT_EQ(standIn.count("CancelPosition"), 1);
}

TEST_F(Deleting, ALineAddedWhileTheCancelIsOnItsWaySurvivesAsANewOrder)
{
    openSingleSet();
    openStoredOrder(demo::order::Managers);
    standIn.misbehave({Fault::Hold, "CancelPosition"});
    deleteEveryLine();
    // The cancel is still held, so the new line first joins the old order, which keeps its name
    // until the reply.
    tap(tile(Espresso));
    ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
    EXPECT_EQ(text("info_order"), "S2 [Salon]");

    standIn.release();

    ASSERT_TRUE(showsANewOrder());
    EXPECT_EQ(standIn.venue().order(demo::order::Managers), nullptr);
    // The cancel takes the two stored lagers back from the kitchen. The espresso has not been sent
    // yet: its entry is the one still waiting in ArticlesChanged.
    EXPECT_EQ(standIn.kitchenQuantity(Lager), -2);
    EXPECT_EQ(standIn.kitchenQuantity(Espresso), 0);
    EXPECT_EQ(lineNames(), QStringList{"Espresso"});
    EXPECT_EQ(hits(Espresso), "1×");
    EXPECT_EQ(text("pos_total"), "1,60 EUR");
    EXPECT_EQ(app._BONProcessor.ArticlesChanged.size(), 1u);
}

TEST_F(Deleting, TheTablesWaitForACancelOnItsWayButNotForEver)
{
    openSingleSet();
    for (const bool answered : {true, false}) {
        // The answered cancel removes the first order from the register, so the second pass needs
        // another one.
        openStoredOrder(answered ? demo::order::Managers : demo::order::Waiters);
        standIn.misbehave({Fault::Hold, "CancelPosition"});
        deleteEveryLine();
        ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
        tap("btn_open");
        EXPECT_EQ(currentView(), "MainView");
        EXPECT_TRUE(isShown("MessageOverlay"));

        if (answered)
            standIn.release();
        else
            clock.advance(std::chrono::seconds(8));

        ASSERT_TRUE(appears("pos_tables_orders") && disappears("MessageOverlay"));
        // After a reply the order is let go and a new local one takes its place. When the eight
        // seconds run out instead, the stored order stays.
        EXPECT_EQ(app.OrderDetails.isLocalOrder, answered);
        tap("btn_cancel");
    }
}

/// Kept, the order's next request would carry the cancel's entries to the kitchen once more; where the
/// register did not carry the cancel out, the waiter opens the order again from the tables.
TEST_F(Deleting, ACancelInDoubtIsToldAtOnceAndLetsGoOfTheOrder)
{
    openSingleSet();
    const struct {
        Fault fault;
        int code;
        Id order; ///< Where the register carries the cancel out, the next case needs another.
    } cases[] = {
        {Fault::CloseEarly, 0, demo::order::Managers}, // hung up
        {Fault::Reset, 0, demo::order::Managers}, // broken once written
        {Fault::VagueReply, 0, demo::order::Managers}, // {}
        {Fault::VagueReply, 3, demo::order::Waiters}, // {error: ""}
    };
    int sent = 0;
    for (const auto &[fault, code, order] : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(int(fault)).arg(code).toStdString());
        openStoredOrder(order);
        // Read before the deletes, because the screen moves on to a new order while the message
        // still has to name the old one.
        const QString name = app.OrderDetails.name.str();
        standIn.misbehave({.fault = fault, .type = "CancelPosition", .code = code});
        deleteEveryLine();
        ASSERT_TRUE(appears("MessageBox"));
        screenshot("cancel-in-doubt");
        expectToldInDoubt("order_in_doubt_cancel", name);
        EXPECT_TRUE(showsANewOrder());
        EXPECT_TRUE(app._BONProcessor.ArticlesChanged.empty());
        // EXPECT_EQ evaluates its arguments once, so sent rises by one in each case: one cancel
        // per order and no repeat.
        EXPECT_EQ(standIn.count("CancelPosition"), ++sent);
    }
}

TEST_F(Deleting, ACancelInDoubtBehindTheTablesStaysSaidUntilTheWaiterTakesItAway)
{
    openSingleSet();
    openStoredOrder(demo::order::Managers);
    standIn.misbehave({Fault::Hold, "CancelPosition"});
    deleteEveryLine();
    ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
    tap("btn_open");
    // The connections break while btn_open is waiting for the cancel. The wait itself then carries
    // the message, so no dialog opens and the tables are not requested.
    standIn.resetConnections();

    expectWaitKeepsSaying(Lang::labels("no_answer_cancel"));
    EXPECT_EQ(currentView(), "MainView");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(standIn.count("Tables"), 0);
}

TEST_F(Deleting, ARefusedCancelLetsGoOfTheOrderAndSaysSo)
{
    openSingleSet();
    openStoredOrder(demo::order::Managers);
    standIn.misbehave({Fault::ErrorCode, "CancelPosition"});

    deleteEveryLine();

    EXPECT_EQ(dialogMessage(), Lang::alerts("order_changed_on_pos.text"));
    EXPECT_TRUE(showsANewOrder());
}

TEST_F(Deleting, ACancelThatFailedKeepsTheOrderAndHearsNoLaterReply)
{
    openSingleSet();
    openStoredOrder(demo::order::Managers);
    standIn.misbehave({Fault::Refuse});
    deleteEveryLine();
    ASSERT_TRUE(eventually([this] { return device.vibrations.contains(AppVars::SIGNAL_ERROR); }));
    standIn.behave();

    // This has the same type as the failed cancel. If the app still listened for that reply, it
    // would now let go of S2 and drop its two entries.
    request("CancelPosition", Record{{"invoice_id", 0}});

    EXPECT_EQ(text("info_order"), "S2 [Salon]");
    EXPECT_EQ(app._BONProcessor.ArticlesChanged.size(), 2u);
}

} // namespace qor::test
