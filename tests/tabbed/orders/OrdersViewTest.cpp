/*
 * Checks the list of the register's orders and the view of a single one, which can be taken over
 * to this device or paid where it is. Opening the tab sends Positions, viewing an order
 * PositionArticles, and taking it over OpenPosition; the tests compare these requests with what
 * the screen shows. Other cases feed in amounts that cannot be read or counted, or replies that
 * fail, and expect a question mark or a message in place of a wrong number. OrdersTab and
 * RegisterOrder are the same fixture under two names.
 */
#include "tabbed/TabbedTest.h"

#include "components/navigation/Workspace.h"
#include "ordering/order/Amounts.h"
#include "services/language/Lang.h"
#include "tabbed/orders/RemoteOrderDetailView.h"

namespace qor::test {
namespace {

using namespace demo::article;

using OrdersTab = TabbedTest;

TEST_F(OrdersTab, ListsTheRegistersOrdersAndFindsOneByPattern)
{
    openTabbedSet();
    add(Lager);
    tap("TabBar/Orders");
    const QString row = rowNamed("T2");
    screenshot("tabbed-orders");
    EXPECT_EQ(text("mytitle"), "Orders: 3");
    EXPECT_EQ(text(row + "/message"), " [Terrace] Waiter");
    EXPECT_EQ(text(row + "/_total"), "11,50 EUR");
    EXPECT_EQ(text(row + "/_customer"), demo::customer::Plain.name);
    EXPECT_EQ(color(row + "/pictogram"), QColor(0xFF7F0B));
    const auto nameTop = [this](const QString &path) {
        return bounds(path + "/label").y() - bounds(path).y();
    };
    EXPECT_EQ(nameTop(row), nameTop("ordList/row:0")) << "a customer line above keeps the name in line";

    // The search text is a regular expression. A lone bracket is an incomplete one and has to find
    // nothing, while ^T. keeps the names that start with T.
    fill("search", "(");
    EXPECT_TRUE(isShown("noOrders"));
    fill("search", "^T.");
    EXPECT_EQ(texts("ordList/row:*/label"), QStringList{"T2"});
    tap("ordList/row:0");
    EXPECT_EQ(currentView(), "RemoteOrderDetailView");
}

TEST_F(OrdersTab, AnOrderWhoseTotalCannotBeCountedShowsTheMark)
{
    standIn.misbehave({.fault = Fault::OverflowingSums, .type = "Positions"}); // the first at 1e308
    openTabbedSet();
    tap("TabBar/Orders");
    EXPECT_EQ(text(rowNamed("S2") + "/_total"), "?");
    // One total that cannot be counted must not spoil the others in the same reply.
    EXPECT_EQ(text(rowNamed("T2") + "/_total"), "11,50 EUR");
}

TEST_F(OrdersTab, TheToggleAsksForOwnOrdersUnlessTheWaiterHasNoChoice)
{
    openTabbedSet();
    tap("TabBar/Orders");
    awaitView("OrdersView");
    // -1 asks for the orders of all users; with the toggle tapped, the request carries the
    // manager's own id.
    EXPECT_EQ(standIn.last("Positions")["user_id"], -1);
    tap("chk_order_self");
    awaitView("OrdersView");
    EXPECT_EQ(standIn.last("Positions")["user_id"], demo::Manager.id);
    EXPECT_EQ(text("mytitle"), "Orders: 2");

    // The user is swapped directly in the app, so the tab is left and entered again for the view
    // to take it up. The waiter gets only his own orders and cannot switch.
    AppVars::CurrentUser = standIn.venue().user(demo::Waiter.id);
    tap("TabBar/Groups");
    tap("TabBar/Orders");
    awaitView("OrdersView");
    EXPECT_FALSE(isEnabled("chk_order_self"));
    EXPECT_EQ(standIn.last("Positions")["user_id"], demo::Waiter.id);
}

TEST_F(OrdersTab, AFailureIsToldAndOrdersOfOtherDevicesLeaveThePlaceholder)
{
    openTabbedSet();
    standIn.misbehave({Fault::Refuse});
    tap("TabBar/Orders");
    EXPECT_TRUE(eventually(
        [this] { return text("MessageOverlay/message") == Lang::labels("error_orders_retrieve"); }));
    clock.advance(std::chrono::seconds(8));
    tap("MessageOverlay");
    EXPECT_TRUE(isShown("ordersFailed"));
    screenshot("tabbed-orders-failed");
    // Nothing may go on drawing on a screen that merely shows a failure.
    EXPECT_EQ(framesAtRest(), 0);

    standIn.behave();
    // With another register id, none of the listed orders belongs to this one. A single
    // placeholder row stands for them: tapping it opens nothing, and the title does not count it.
    AppVars::server_IUID = "another register";
    tap("mytitle");
    tap(rowNamed(Lang::labels("order_list_none")));
    EXPECT_EQ(currentView(), "OrdersView");
    EXPECT_EQ(text("mytitle"), "Orders: 0");
    EXPECT_FALSE(isShown("ordersFailed"));
}

using RegisterOrder = TabbedTest;

TEST_F(RegisterOrder, TakingItOverKeepsTheTimeBilledPriceAsFetched)
{
    openTabbedSet();
    viewOrder("S8");
    screenshot("tabbed-register-order");
    EXPECT_EQ(text("total"), "10,50 EUR");
    EXPECT_FALSE(isShown("artList/line:0/plus"));

    tap("open");
    awaitView("GroupsView");
    EXPECT_EQ(texts("ordList/line:*/price"), QStringList({"7,00 EUR", "3,50 EUR"}));
    // The kitchen already knows these lines, so taking them over leaves no change to report. Nor
    // are they fetched again: the prices shown are those that came with PositionArticles.
    EXPECT_TRUE(app._BONProcessor.ArticlesChanged.empty());
    EXPECT_EQ(standIn.requestTypes(), QStringList({"Positions", "PositionArticles", "OpenPosition"}));

    // S8 is now the local order, so a second one cannot be opened without a warning.
    viewOrder("S2");
    tap("open");
    EXPECT_EQ(dialogTitle(), Lang::alerts("order_local_warning.title"));
}

TEST_F(RegisterOrder, ATimeBilledOneIsPaidAtTheTotalShown)
{
    openTabbedSet();
    choosePrinter();
    viewOrder("S8");
    EXPECT_EQ(text("total"), "10,50 EUR");
    tap("checkout");
    tap("ViewMenu/PAY:1");
    awaitView("OrdersView");

    const Value sent = standIn.last("InvoicePosition");
    double linesTotal = 0;
    for (const Value &line : sent["articles"].items())
        linesTotal += line["qty"].toNumber() * line["priced"].toNumber();
    EXPECT_EQ(sent["price"], 10.5);
    // The lines have to add up to the price sent with them. The sum is built from floating-point
    // products, so it is compared with a small tolerance.
    EXPECT_DOUBLE_EQ(linesTotal, 10.5);
}

TEST_F(RegisterOrder, IsPaidWhereItIsForTheCustomerChosenHere)
{
    openTabbedSet();
    choosePrinter();
    viewOrder("S2");
    tap("checkout");
    tap("ViewMenu/PAY:4");
    EXPECT_EQ(dialogTitle(), Lang::alerts("selectCustomer.title"));
    tapDialog();
    tap("menu");
    tap("ViewMenu/customer");
    tap("customer:" + QString::number(demo::customer::Plain.id));
    ASSERT_TRUE(appears("artList"));
    EXPECT_EQ(text("client"), demo::customer::Plain.name);

    tap("checkout");
    tap("ViewMenu/PAY:4");
    awaitView("OrdersView");

    const Value sent = standIn.last("InvoicePosition");
    // The whole position is compared, so a field too many or too few fails as well. customer_id is
    // the customer chosen here, and isLocalOrder stays false because the order was never opened on
    // this device.
    EXPECT_EQ(
        describe(sent["position"]),
        R"({customer_id: 11, customer_name: null, invoice_id: 801, invoice_status: null, isLocalOrder: false, )"
        R"(loc_name: "S2 [Salon]", loc_timestamp: "24.12. 18:05", name: "S2 [Salon]", price: 20.1, price_f: 20.1, )"
        R"(takeOver: true, timestamp: null, user_id: 1, user_name: "Manager"})");
    EXPECT_EQ(sent["position_id"], demo::table::Managers);
    // Nothing was changed on this device, so the payment carries no changes for the kitchen.
    EXPECT_FALSE(sent.has("articles_changed"));
    EXPECT_TRUE(eventually([this] { return text("mytitle") == "Orders: 2"; }));
}

TEST_F(RegisterOrder, WhoseAmountsCannotBeReadIsMarkedAndAskedForWithoutThem)
{
    // The fault has to last, because the view asks for the lines twice: once when it opens and
    // once after the customer is chosen.
    standIn.misbehave(
        {.fault = Fault::UnreadablePrices, .type = "PositionArticles", .times = standin::Always});
    standIn.venue().order(demo::order::Managers)->rows[0].asRecord().set("quantity_opened", numbers::NaN);
    openTabbedSet();
    viewOrder("S2");
    EXPECT_EQ(text("total"), "?");
    EXPECT_EQ(text("artList/line:0/label"), "?× Lager");
    EXPECT_EQ(text("artList/line:0/storedMark"), " ? █»");
    screenshot("tabbed-register-order-unreadable");
    // Made anew on the way back, the view asks for the lines again with the position it gave its total.
    tap("menu");
    tap("ViewMenu/customer");
    tap("customer:" + QString::number(demo::customer::Plain.id));
    ASSERT_TRUE(appears("artList"));

    ASSERT_EQ(standIn.count("PositionArticles"), 2);
    const Value sent = standIn.last("PositionArticles");
    EXPECT_EQ(ordering::unreadableAmountIn(sent), "");
    // The total shown as a question mark goes out as 0, so the request carries a number that can
    // be read.
    EXPECT_EQ(sent["price"], 0);
    EXPECT_EQ(sent["customer_id"], demo::customer::Plain.id);
}

TEST_F(RegisterOrder, WhoseLinesCannotBeCountedIsMarkedAndShowsTheCentThatTheTotalCounts)
{
    // Two ways to leave the countable range. The billiards line keeps its quantity of 1 but has a
    // price of 1e308, so only its price is marked. The lager has a quantity of 1e300, so its label
    // and its price are both marked. Either is enough to make the total unknown.
    std::vector<Value> &billiards = standIn.venue().order(demo::order::Billiards)->rows;
    for (const char *key : {"price", "price_bruto"})
        billiards[0].asRecord().set(key, 1e308);
    for (const char *key : {"quantity", "quantity_opened"})
        billiards[1].asRecord().set(key, 1e300); // the lager
    Record cappuccinos = standIn.venue().order(demo::order::Waiters)->rows[0].asRecord();
    cappuccinos.set("quantity", 1);
    cappuccinos.set("price", 38258477097963.2); // to the cent, and within a cent of what cents can count
    openTabbedSet();

    viewOrder("S8");
    EXPECT_EQ(texts("artList/line:*/label"), (QStringList{"1× Billiards", "?× Lager"}));
    EXPECT_EQ(texts("artList/line:*/price"), (QStringList{"?", "?"}));
    EXPECT_EQ(text("artList/line:1/storedMark"), " ? █»");
    EXPECT_EQ(text("total"), "?");
    screenshot("tabbed-register-order-uncountable");

    tap("close");
    viewOrder("T2");
    EXPECT_EQ(text("artList/line:0/label"), "1× Cappuccino");
    EXPECT_EQ(text("artList/line:0/price"), "38.258.477.097.963,20 EUR");

    tap("close");
    viewOrder("S8");
    tap("open");
    awaitView("GroupsView");
    // The mark survives the takeover: the button shows it where the number of pieces would stand.
    EXPECT_EQ(text("btn_order"), "O Order: ?");
}

TEST_F(RegisterOrder, WhoseLinesCannotBeLoadedSaysSoAndRests)
{
    openTabbedSet();
    tap("TabBar/Orders");
    // Refused, hung up on, answered unreadably, answered that the register could not serve it, answered
    // with a line whose id cannot be kept, and without the list of lines, which is no order without lines.
    for (const Fault fault : {Fault::Refuse, Fault::CloseEarly, Fault::Garbage, Fault::ErrorName,
                              Fault::LooseIds, Fault::NoPayload}) {
        SCOPED_TRACE(int(fault));
        const QString order = rowNamed("S2");
        // Only PositionArticles is disturbed, so the list of orders keeps working. The fault stays
        // until behave(), which means that asking again in the meantime would not help.
        standIn.misbehave({.fault = fault, .type = "PositionArticles", .times = standin::Always});
        tap(order);
        ASSERT_TRUE(appears("linesFailed"));
        EXPECT_FALSE(isShown("loading"));
        EXPECT_FALSE(isShown("artList"));
        EXPECT_FALSE(isEnabled("open"));
        EXPECT_FALSE(isEnabled("checkout"));
        if (fault == Fault::Refuse)
            screenshot("tabbed-register-order-failed");
        EXPECT_EQ(framesAtRest(), 0);
        standIn.behave();
        tap("close");
        EXPECT_EQ(currentView(), "OrdersView");
    }
    // After six failures the same order loads normally, so nothing of them is remembered.
    viewOrder("S2");
    EXPECT_FALSE(isShown("linesFailed"));
    EXPECT_TRUE(isEnabled("open"));
}

TEST_F(RegisterOrder, OfNobodyAsksForNoLinesAndWaitsForNone)
{
    openTabbedSet();
    // A real position is fetched and given user_id 0, then its view is pushed by hand. The view
    // has to show the failure without asking for any lines, so it also has nothing to wait for.
    Record position = request("Positions", Record{{"user_id", -1}}).items().at(0).asRecord();
    position.set("user_id", 0);
    workspace().Groups.push(viewFactory<RemoteOrderDetailView>(app, position));
    ASSERT_TRUE(appears("linesFailed"));
    EXPECT_FALSE(isEnabled("open"));
    EXPECT_EQ(framesAtRest(), 0);
    EXPECT_EQ(standIn.count("PositionArticles"), 0);
}

TEST_F(RegisterOrder, IsNeitherOpenedNorPaidWithoutItsLines)
{
    openTabbedSet();
    choosePrinter();
    // Unlike the replies in WhoseLinesCannotBeLoadedSaysSoAndRests, an error code leaves the
    // buttons in use. The refusal comes as a dialog after the tap, and the list of requests shows
    // that neither an opening nor a payment followed.
    standIn.misbehave({Fault::ErrorCode, "PositionArticles"});
    viewOrder("S2");

    tap("open");
    EXPECT_EQ(dialogMessage(), Lang::alerts("order_changed_on_pos.text"));
    tapDialog();
    tap("checkout");
    tap("ViewMenu/PAY:1");
    tapDialog();

    EXPECT_EQ(standIn.requestTypes(), (QStringList{"Positions", "PositionArticles"}));
}

TEST_F(RegisterOrder, APaymentWithoutAnAnswerIsNotOfferedAgain)
{
    openTabbedSet();
    choosePrinter();
    viewOrder("S2");
    standIn.misbehave({Fault::NeverAnswer});
    tap("checkout");
    tap("ViewMenu/PAY:1");
    ASSERT_TRUE(eventually([this] { return standIn.count("InvoicePosition") == 1; }));
    clock.advance(std::chrono::seconds(8));
    tap("MessageOverlay");

    tap("checkout");
    // Only the method whose payment is unanswered is withdrawn. Offered again, it could charge the
    // order twice.
    EXPECT_FALSE(isEnabled("ViewMenu/PAY:1"));
    EXPECT_TRUE(isEnabled("ViewMenu/PAY:2"));
}

TEST_F(RegisterOrder, AnOpeningAnsweredUnusablySaysThatTheOrderCouldNotBeLoaded)
{
    openTabbedSet();
    viewOrder("S2");
    // Answered by another type, by bytes that are no value, and by a bare null before the true reply.
    for (const Fault fault : {Fault::OtherType, Fault::Garbage, Fault::StrayValue}) {
        SCOPED_TRACE(int(fault));
        standIn.misbehave({.fault = fault, .type = "OpenPosition"});
        tap("open");
        ASSERT_TRUE(eventually(
            [this] { return text("MessageOverlay/message") == Lang::labels("error_order_open"); }));
        // The wait is over once an unusable answer is in, so the busy sign must be gone although
        // the message stays.
        EXPECT_FALSE(isShown("MessageOverlay/busy"));
        if (fault == Fault::StrayValue)
            screenshot("tabbed-register-order-not-opened");
        clock.advance(std::chrono::seconds(8));
        tap("MessageOverlay");
        EXPECT_EQ(currentView(), "RemoteOrderDetailView");
        EXPECT_TRUE(isEnabled("open"));
    }
    // None of the three answers may leave lines behind, or this device would hold an order it
    // never took over.
    EXPECT_TRUE(app.OrderArticles.empty());
}

TEST_F(RegisterOrder, APaymentNeitherConfirmedNorRefusedIsLeftToTheWaiterAtOnce)
{
    openTabbedSet();
    choosePrinter();
    viewOrder("S2");
    // Data of {error: 0}, and {payload: null} before the true reply.
    for (const int code : {2, 5}) {
        SCOPED_TRACE(code);
        // Each round uses another method, because the one tried before is no longer offered. The
        // register gets one payment per round, two in all.
        standIn.misbehave({.fault = Fault::VagueReply, .type = "InvoicePosition", .code = code});
        tap("checkout");
        tap(code == 2 ? "ViewMenu/PAY:1" : "ViewMenu/PAY:2");
        ASSERT_TRUE(eventually(
            [this] { return text("MessageOverlay/message") == Lang::labels("no_answer_invoice"); }));
        EXPECT_FALSE(isShown("MessageBox"));
        tap("MessageOverlay");
        EXPECT_EQ(currentView(), "RemoteOrderDetailView");
    }
    tap("checkout");
    EXPECT_FALSE(isEnabled("ViewMenu/PAY:1") || isEnabled("ViewMenu/PAY:2")) << "neither is offered again";
    EXPECT_EQ(standIn.count("InvoicePosition"), 2);
}

} // namespace
} // namespace qor::test
