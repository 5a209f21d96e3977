/*
 * Splits an order into a left and a right side, pays one of them and checks what stays behind.
 * SetUp() opens an order of one burger (11,90) and three lagers (3,50 each) in split mode, so each
 * test starts with everything on the left. move() shifts pieces, sides() reads both lists as one
 * text and pay() charges a side and waits for the GroupsView. Tests that change app.OrderArticles
 * directly have to call announceChange() afterwards, so that the screens follow.
 */
#include "tabbed/TabbedTest.h"

#include "model/state/UserFlags.h"
#include "ordering/order/CurrentOrder.h"
#include "services/language/Lang.h"
#include "standin/printing/PrintIntent.h"

namespace qor::test {
namespace {

using namespace demo::article;

class SplitMode : public TabbedTest {
protected:
    /// A burger above three lagers.
    void SetUp() override
    {
        openTabbedSet();
        choosePrinter("PAX A920 - printer on this device");
        add(Lager);
        tapPlus("ordList/line:0");
        tapPlus("ordList/line:0");
        add(Burger);
        tap("btn_order");
        tap("menu");
        tap("ViewMenu/split");
    }

    QString sides()
    {
        return texts("artList/line:*/label").join(", ") + " | " + texts("art2List/line:*/label").join(", ");
    }

    // The row is tapped first because the buttons act on the selected one. split_gt takes one
    // piece to the right, split_qgt asks how many, and split_lt goes from right to left.
    void move(const QString &row, const QString &button = "split_gt")
    {
        tap(row);
        tap(button);
    }

    void pay(const QString &button, const QString &item)
    {
        tap(button);
        tap("ViewMenu/" + item);
        awaitView("GroupsView");
    }
};

TEST_F(SplitMode, MovesOnePieceOrATypedQuantity)
{
    tap("split_gt");
    EXPECT_EQ(sides(), "1× Lipa burger, 3× Lager | ") << "nothing is selected yet";
    move("artList/line:1");
    // The lager row is still selected and holds 2. So 2,5 is turned down by a dialog, and the
    // quantity can be typed anew. 0.5 leaves 11,90 + 1,5 × 3,50 = 17,15 on the left and 5,25 on
    // the right.
    tap("split_qgt");
    EXPECT_EQ(property("MessageBox/input", "prompt"), "up to 2") << "what OK takes, and no typed value";
    screenshot("tabbed-split-quantity");
    type("2,5");
    tapDialog();
    EXPECT_TRUE(dialogTitle().contains("Lager"));
    tapDialog();
    type("0.5");
    tapDialog();
    screenshot("tabbed-split");
    EXPECT_EQ(sides(), "1× Lipa burger, 1,5× Lager | 1× Lager, 0,5× Lager");
    EXPECT_EQ(text("total_left") + " " + text("total_right"), "17,15 EUR 5,25 EUR");

    move("art2List/line:1", "split_lt");
    // The right side held 1 and 0,5 lager in two rows. One tap on split_lt empties it, not just
    // the half that was selected.
    EXPECT_EQ(text("total_right"), "0,00 EUR");
}

TEST_F(SplitMode, WithMergingOnAJoinedRowShowsWhatItsPiecesAreChargedAndLeavesThemAsTheOrder)
{
    // Three rows of half a lager at 0.25, each 0.13 to the cent; two of them join on the right.
    tap("reset");
    const Line lager = app.OrderArticles[1];
    lager->qty = 0.5;
    lager->priced = 0.25;
    for (const char *key : {"1", "2"}) {
        // A copy, so that each row has a quantity of its own; it also copies the keys, which are
        // therefore replaced to keep the rows apart.
        const Line row = std::make_shared<Article>(*lager);
        row->article_position_uid = row->article_xid = key;
        app.OrderArticles.push_back(row);
    }
    ordering::announceChange(app);
    UserFlags::set(UserFlag::articlesMerge, true);
    tap("menu");
    tap("ViewMenu/split");
    move("artList/line:1", "split_qgt");
    type("1");
    tapDialog();
    ASSERT_EQ(sides(), "1× Lipa burger, 0,5× Lager | 1× Lager");
    // The joined row costs the sum of its rounded pieces, 2 × 0,13 = 0,26, and not 1 × 0,25. On
    // the left 11,90 + 0,13 make 12,03.
    EXPECT_EQ(text("art2List/line:0/price") + " " + text("total_right"), "0,26 EUR 0,26 EUR");
    EXPECT_EQ(text("total_left"), "12,03 EUR");

    pay("pay_left", "PAY:1");
    EXPECT_EQ(standIn.last("InvoicePosition")["price_f"].toNumber(), 12.03);
    EXPECT_EQ(texts("ordList/line:*/label"), QStringList({"0,5× Lager", "0,5× Lager"}))
        << "the pieces of the joined row, each under the keys of its own";
    EXPECT_EQ(text("btn_order"), "N Order: 1,0");
}

TEST_F(SplitMode, ARowWhoseQuantityCannotBeReadStaysAndIsNotAskedFor)
{
    tap("reset");
    const Line lager = app.OrderArticles[1];
    const Line unread = std::make_shared<Article>(*lager);
    unread->qty = 1e300; // as only the register writes one
    unread->article_position_uid = unread->article_xid = "2";
    app.OrderArticles.push_back(unread);
    ordering::announceChange(app);
    tap("menu");
    tap("ViewMenu/split");
    ASSERT_EQ(sides(), "1× Lipa burger, 3× Lager, ?× Lager | ");
    move("artList/line:2", "split_qgt");
    EXPECT_EQ(dialogTitle(), "Lager stays on this side");
    screenshot("tabbed-split-row-stays");
    tapDialog();

    move("artList/line:1", "split_qgt");
    // The row of 1e300 is left out of the limit, so the three readable lagers can still move
    // although both rows are the same article.
    EXPECT_EQ(property("MessageBox/input", "prompt"), "up to 3") << "only what can move";
    type("3");
    tapDialog();
    EXPECT_EQ(sides(), "1× Lipa burger, ?× Lager | 3× Lager");
}

TEST_F(SplitMode, NoOrderIsOpenedBeforeTheKitchenHasHeardThatTheRestIsCancelled)
{
    move("artList/line:0");
    pay("pay_left", "PAY:1");
    standIn.misbehave({Fault::NeverAnswer, "CancelPosition"});
    tapMinus("ordList/line:0");
    ASSERT_TRUE(eventually([this] { return standIn.count("CancelPosition") == 1; }));
    tap("TabBar/Orders");
    clock.advance(std::chrono::seconds(8)); // The tab gives the cancel that long.

    viewOrder("S2");
    tap("open");
    tapDialog();
    // The burger's cancel has no answer yet, so opening S2 ends in a dialog and not in a request.
    // The cancel must not be forgotten over this: back on the Groups tab, the kitchen's count for
    // the burger comes down to 0.
    EXPECT_EQ(standIn.count("OpenPosition"), 0);

    tap("close");
    tap("TabBar/Groups");
    EXPECT_TRUE(eventually([this] { return standIn.kitchenQuantity(Burger) == 0; }));
}

TEST_F(SplitMode, ResetAndTheBackKeyLoseNothing)
{
    move("artList/line:0");
    tap("reset");
    EXPECT_EQ(text("total"), "22,40 EUR");

    tap("menu");
    tap("ViewMenu/split");
    move("artList/line:0");
    pressBack();
    EXPECT_EQ(texts("GroupsView/ordList/line:*/label"), QStringList({"1× Lipa burger", "3× Lager"}));
}

TEST_F(SplitMode, ASidePaidByCardHandsThePrintingAppExactlyItsTotal)
{
    // The first move takes the burger, which makes the lager line:0, so the second takes one
    // lager: 11,90 + 3,50 = 15,40, or 1540 cents.
    move("artList/line:0");
    move("artList/line:0");
    pay("pay_right", "PAY2:2");

    EXPECT_EQ(standIn.last("InvoicePosition")["price"], "15,40 €");
    ASSERT_EQ(device.intents.size(), 1);
    EXPECT_EQ(standin::decodeIntent(device.intents.first()).value().cents, 1540);
    EXPECT_EQ(texts("ordList/line:*/label"), QStringList{"2× Lager"});

    tap("btn_order");
    pay("checkout", "PAY:1");
    // One lager went out with the right side and two with the rest; each was booked once.
    EXPECT_EQ(standIn.kitchenQuantity(Lager), 3);
}

TEST_F(SplitMode, ASumJustShortOfItsCentsIsChargedInFull)
{
    // In binary, 0.10 + 0.70 falls short of 0.80.
    app.OrderArticles[0]->priced = 0.1;
    app.OrderArticles[1]->priced = 0.7;
    ordering::announceChange(app);
    // Two lagers go to the right, which leaves the burger at 0,10 and one lager at 0,70. Cutting
    // off the fraction of a cent would charge 79.
    move("artList/line:1");
    tap("split_gt");
    pay("pay_left", "PAY:2");

    ASSERT_EQ(device.intents.size(), 1);
    EXPECT_EQ(standin::decodeIntent(device.intents.first()).value().cents, 80);
}

TEST_F(SplitMode, ALateReplyStartsTheSplitAgainWithoutThePaidLines)
{
    standIn.misbehave({Fault::Hold});
    move("artList/line:0");
    tap("pay_right");
    tap("ViewMenu/PAY2:1");
    ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
    clock.advance(std::chrono::seconds(8));
    tap("MessageOverlay");
    tap("close");
    tap("btn_order");
    tap("menu");
    tap("ViewMenu/split");
    move("artList/line:0");
    // The menu is now open for a burger whose earlier payment is still held. When the reply comes,
    // both the sides and the menu are out of date, and a further tap could charge the burger
    // twice.
    tap("pay_right");

    standIn.release();
    EXPECT_TRUE(eventually([this] { return sides() == "3× Lager | "; }));
    EXPECT_FALSE(isShown("ViewMenu")) << "it was opened for the burger, which has been paid";
}

TEST_F(SplitMode, PayingTheOnlySideWithLinesEndsTheOrder)
{
    tap("pay_right");
    tap("ViewMenu/PAY2:1");
    EXPECT_FALSE(isShown("MessageOverlay")) << "an empty side is not paid";
    pay("pay_left", "PAY:1");

    EXPECT_TRUE(isShown("ordListHelp"));
    // A request made by the test itself, as an end mark: had the app sent anything beside the one
    // payment, it would stand in the list before Tables.
    request("Tables");
    EXPECT_EQ(standIn.requestTypes(), QStringList({"InvoicePosition", "Tables"}));
}

TEST_F(SplitMode, ASideNeitherConfirmedNorRefusedIsLeftToTheWaiterAtOnce)
{
    move("artList/line:0");
    const QString split = sides();
    const struct {
        const char *side;
        const char *method;
        int code;
    } cases[] = {
        {"pay_right", "PAY2:2", 1}, // {payload: null}
        {"pay_right", "PAY2:2", 3}, // {error: 1}
        {"pay_left", "PAY:2", 4}, // {} before the true reply
        {"pay_left", "PAY:2", 0}, // {}
    };
    for (const auto &[side, method, code] : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(side).arg(code).toStdString());
        standIn.misbehave({.fault = Fault::VagueReply, .type = "InvoicePosition", .code = code});
        tap(side);
        tap(QString("ViewMenu/") + method);
        ASSERT_TRUE(eventually(
            [this] { return text("MessageOverlay/message") == Lang::labels("no_answer_invoice"); }));
        EXPECT_FALSE(isShown("MessageBox"));
        tap("MessageOverlay");
        // Each round has to leave the sides as they were, or the next one would pay for something
        // else.
        EXPECT_EQ(sides(), split);
    }
    EXPECT_EQ(standIn.count("InvoicePosition"), 4);
    EXPECT_TRUE(device.intents.isEmpty());
}

} // namespace
} // namespace qor::test
