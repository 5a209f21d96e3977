#include "tabbed/TabbedTest.h"

#include "services/language/Lang.h"

namespace qor::test {
namespace {

using namespace demo::article;

class OrderScreen : public TabbedTest {
protected:
    // The newest row stands on top: after compose({Lager, Burger}) the burger is line:0 and the
    // lager line:1. The last tap opens the order screen, where the tests go on.
    void compose(std::initializer_list<int> articles, const demo::User &user = demo::Manager)
    {
        openTabbedSet(user);
        choosePrinter();
        for (const int article : articles)
            add(article);
        tap("btn_order");
    }

    void payInCash()
    {
        tap("checkout");
        tap("ViewMenu/PAY:1");
    }

    /// The register holds its reply, and the waiter taps the wait away once that is allowed.
    void payInCashAndWaitInVain()
    {
        standIn.misbehave({Fault::Hold});
        payInCash();
        // The payment must have reached the register before the clock moves, or the eight seconds
        // could pass with nothing held yet.
        ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
        clock.advance(std::chrono::seconds(8));
        tap("MessageOverlay");
    }
};

TEST_F(OrderScreen, ADiscountIsHeldToTheLimitAndShowsInEveryRow)
{
    compose({Lager, Burger}, demo::Waiter);
    EXPECT_FALSE(isShown("TabBar"));
    // Lager at 3,50 and burger at 11,90 make 15,40. 150 is cut to 10%, so the lager costs 3,15 and
    // the whole 13,86. 7.6 is rounded to 8%: 15,40 × 0,92 = 14,168, shown as 14,17. A negative
    // entry leaves no discount.
    const struct {
        const char *typed, *label, *lager, *total;
    } cases[] = {{"150", "-10%", "3,15 EUR", "13,86 EUR"},
                 {"7.6", "-8%", "3,22 EUR", "14,17 EUR"},
                 {"-5", "Discount", "3,50 EUR", "15,40 EUR"}};
    // Each round types over the discount before it, and the prices still start from 3,50 and
    // 15,40, so discounts do not add up.
    for (const auto &[typed, label, lager, total] : cases) {
        tap("dis");
        type(typed);
        tapDialog();
        EXPECT_EQ(text("dis"), label);
        EXPECT_EQ(text("artList/line:1/price"), lager);
        EXPECT_EQ(text("total"), total);
    }
    EXPECT_EQ(app.OrderDetails.discount, 0);
}

TEST_F(OrderScreen, PaysTheWholeOrderOnceForADoubleTap)
{
    compose({Lager, Espresso, Burger});
    // Here both taps count, unlike on the payment buttons below: the lager, added first and so
    // lowest, goes from 1 to 3, then back to 2.
    doubleTap("artList/line:2/plus");
    tapMinus("artList/line:2");
    screenshot("tabbed-order");
    doubleTap("checkout"); // The menu opens with a payment method under the finger.
    screenshot("tabbed-payment-menu");
    EXPECT_EQ(names("ViewMenu/PAY:*").size(), 4);

    standIn.misbehave({Fault::Hold});
    doubleTap("ViewMenu/PAY:1");
    ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
    standIn.release();
    awaitView("GroupsView");

    EXPECT_EQ(standIn.count("InvoicePosition"), 1);
    // Two lagers (7,00), the burger (11,90) and the espresso (1,60).
    EXPECT_EQ(standIn.last("InvoicePosition")["price"], "20.5");
    EXPECT_EQ(changesIn("InvoicePosition"), "2 Lager, 1 Espresso, 1 Lipa burger");
    EXPECT_TRUE(isShown("ordListHelp"));
}

TEST_F(OrderScreen, AFailedPaymentKeepsTheKitchensEntriesForTheNextTry)
{
    compose({Lager});
    standIn.misbehave({.fault = Fault::ErrorCode, .code = 2});
    payInCash();
    awaitView("GroupsView");
    tapDialog();

    tap("btn_order");
    payInCash();
    awaitView("GroupsView");
    // The failed try must neither lose the lager's entry nor let it be booked twice: 0 would mean
    // that it went with the first try, 2 that both tries counted.
    EXPECT_EQ(standIn.kitchenQuantity(Lager), 1);
}

TEST_F(OrderScreen, ALatePaymentTakesItsLinesAfterTheWaiterHasLeft)
{
    compose({Lager});
    payInCashAndWaitInVain();
    tap("close");
    add(Espresso);

    // The espresso came after the payment was sent, so the reply may take away only the lager;
    // emptying the whole order would lose the espresso.
    standIn.release();
    EXPECT_TRUE(eventually([this] { return texts("ordList/line:*/label") == QStringList{"1× Espresso"}; }));
}

TEST_F(OrderScreen, APaymentThatBreaksOnceItsWaitWasTappedAwayIsToldInADialogThatNamesTheOrder)
{
    compose({Lager});
    payInCashAndWaitInVain();
    EXPECT_FALSE(isShown("MessageBox")) << "silence alone says nothing";

    // This ends the held request without a reply. Whether the payment was carried out stays open,
    // so the line is kept and nothing is sent again. The order has no table yet, so the dialog
    // names it by the label for a new order and its total.
    standIn.resetConnections();
    ASSERT_TRUE(appears("MessageBox"));
    screenshot("tabbed-payment-late-doubt");
    expectToldInDoubt("order_in_doubt_invoice", Lang::inputBoxes("inp_new_order"), "3,50 EUR");
    EXPECT_EQ(names("artList/line:*").size(), 1);
    EXPECT_EQ(standIn.count("InvoicePosition"), 1);
}

/// The register may have carried out the payment it has not answered: paid again, the waiter is told so
/// once, and the next tap sends it.
TEST_F(OrderScreen, APaymentTappedAgainAfterSilenceIsToldOnceBeforeItGoesOut)
{
    compose({Lager});
    payInCashAndWaitInVain();
    payInCash();
    ASSERT_TRUE(appears("MessageBox"));
    EXPECT_EQ(dialogTitle(), Lang::alerts("order_unanswered.title"));
    tapDialog();
    EXPECT_EQ(standIn.count("InvoicePosition"), 1);

    standIn.behave();
    payInCash();
    ASSERT_TRUE(eventually([this] { return standIn.count("InvoicePosition") == 2; }));
}

TEST_F(OrderScreen, TheOrdersTabLetsALatePaymentEndBeforeItAsksForItsList)
{
    compose({Lager});
    payInCashAndWaitInVain();
    tap("close");
    tap("TabBar/Orders");
    // The tab waits for the open payment, since a list fetched before its end could already be out
    // of date when shown.
    EXPECT_TRUE(isShown("_busy"));

    standIn.release();

    EXPECT_TRUE(appears("ordList/row:0"));
    EXPECT_FALSE(isShown("btn_order")) << "the paid lines have left the order";
}

TEST_F(OrderScreen, ShowsTheChosenCustomerWhoAllowsPaymentOnAccount)
{
    compose({Lager});
    EXPECT_FALSE(isShown("order_details"));
    tap("checkout");
    tap("ViewMenu/PAY:4");
    EXPECT_EQ(dialogTitle(), Lang::alerts("selectCustomer.title"));
    EXPECT_EQ(device.vibrations.last(), AppVars::SIGNAL_ALERT);
    tapDialog();
    // Without a customer the tap ends in the alert, before CheckOut. This has to be checked now,
    // because the second payment writes that same text to the log.
    EXPECT_FALSE(log().contains("function CheckOut"));

    tap("menu");
    tap("ViewMenu/customer");
    tap("customer:" + QString::number(demo::customer::Discounted.id));
    EXPECT_EQ(text("client"), demo::customer::Discounted.name);
    EXPECT_EQ(text("total"), "3,50 EUR") << "this screen does not apply a customer's discount";
    tap("checkout");
    tap("ViewMenu/PAY:4");
    awaitView("GroupsView");

    EXPECT_EQ(standIn.last("InvoicePosition")["customer_id"], demo::customer::Discounted.id);
    for (const char *line :
         {"view: GroupsView", "view: OrderDetailView", "view: ClientsView",
          "START: OrderDetailView, isLocalOrder:true", "START: class OrderDetailView, function CheckOut"})
        EXPECT_TRUE(log().contains(line)) << line;
}

TEST_F(OrderScreen, DiscardingNeedsTheRightAndTellsTheRegisterOfAnOpenedOrder)
{
    standIn.venue().setPermission(demo::Manager.id, "TABLE_article_remove_affects_bon", 0);
    openTabbedSet();
    openOrder("T2");
    tap("btn_order");
    screenshot("tabbed-order-opened");
    EXPECT_EQ(text("inp"), "T2 [Terrace]");
    EXPECT_EQ(text("client"), demo::customer::Plain.name);
    tap("menu");
    screenshot("tabbed-order-menu");
    tap("ViewMenu/cancel");
    EXPECT_EQ(dialogTitle(), Lang::alerts("TABLE_article_remove_affects_bon.title"));
    tapDialog();

    // The right is changed at the register only; synchronise() brings it to the running app, which
    // would otherwise go on refusing the cancel.
    standIn.venue().setPermission(demo::Manager.id, "TABLE_article_remove_affects_bon", 1);
    synchronise();
    tap("menu");
    tap("ViewMenu/cancel");
    awaitView("GroupsView");

    EXPECT_EQ(standIn.count("CancelPosition"), 1);
    EXPECT_EQ(changesIn("CancelPosition"), "-2 Cappuccino, -1 Croissant, -1 Cheesecake");
    EXPECT_EQ(device.vibrations.last(), AppVars::SIGNAL_OK);
}

/// Kept, an order left in doubt would carry to the kitchen again what the register took off, or what went
/// out with the payment: a cancel in doubt lets go of the order at once, and one that a payment left in
/// doubt is let go here, without a request, when the waiter cancels it.
TEST_F(OrderScreen, AnOrderLeftInDoubtIsLetGoWithoutSendingTheCancelAgain)
{
    openTabbedSet();
    choosePrinter();
    enum class Doubt { Payment, CancelFromTheMenu, CancelByStepping };
    // The last field is what the kitchen has been told about the article by the end of the round.
    // The second row needs the first to leave T2 at the register, or it could not be opened again.
    const struct {
        const char *table;
        Doubt doubt;
        Id article;
        double kitchen;
    } cases[] = {
        {"T2", Doubt::Payment, Cappuccino, 0}, // not carried out: the register keeps T2 as it was
        {"T2", Doubt::CancelFromTheMenu, Cappuccino, -2},
        {"S2", Doubt::CancelByStepping, Lager, -2},
    };
    // Cancels expected so far, over all rounds: 0 after the payment, then 1, then 2. A cancel
    // repeated in a later round would show as well.
    int sent = 0;
    for (const auto &[table, doubt, article, kitchen] : cases) {
        SCOPED_TRACE(table);
        openOrder(table);
        // Read now, because the dialog is compared with it after the cancel, when the order may
        // already have been let go.
        const QString name = app.OrderDetails.name.str();
        tap("btn_order");
        if (doubt == Doubt::Payment) {
            standIn.misbehave({.fault = Fault::Substitute, .type = "InvoicePosition", .data = Record{}});
            payInCash();
            expectWaitKeepsSaying(Lang::labels("no_answer_invoice"));
            tap("menu");
            tap("ViewMenu/cancel");
        } else {
            standIn.misbehave({.fault = Fault::VagueReply, .type = "CancelPosition", .code = 0});
            if (doubt == Doubt::CancelByStepping) {
                // Steps each row down until it disappears. The minus that empties the order sends
                // the one cancel, which meets the vague reply set above.
                while (isShown("artList/line:0"))
                    tapMinus("artList/line:0");
            } else {
                tap("menu");
                tap("ViewMenu/cancel");
            }
            ASSERT_TRUE(appears("MessageBox"));
            screenshot("tabbed-order-cancel-in-doubt");
            expectToldInDoubt("order_in_doubt_cancel", name);
            ++sent;
        }
        awaitView("GroupsView");
        settle();
        EXPECT_EQ(standIn.count("CancelPosition"), sent);
        EXPECT_EQ(standIn.kitchenQuantity(article), kitchen);
        EXPECT_TRUE(app.OrderDetails.isLocalOrder);
        EXPECT_FALSE(isShown("btn_order")) << "nothing is left to open";
    }
}

TEST_F(OrderScreen, TheLastMinusClosesALocalOrderWithoutARequest)
{
    compose({Lager});
    tapMinus("artList/line:0");

    EXPECT_EQ(currentView(), "GroupsView");
    // Added and taken off again, the lager comes to nothing, so no change is left for the kitchen.
    EXPECT_TRUE(app._BONProcessor.ArticlesChanged.empty());
    EXPECT_TRUE(isShown("TabBar"));
}

TEST_F(OrderScreen, APaymentAnsweredByAStrayValueIsLeftToTheWaiterAtOnce)
{
    compose({Lager});
    standIn.misbehave({.fault = Fault::StrayValue, .type = "InvoicePosition", .code = 2});
    payInCash();
    const QString doubt = Lang::labels("no_answer_invoice");
    ASSERT_TRUE(eventually([&] { return text("MessageOverlay/message") == doubt; }));
    screenshot("tabbed-payment-no-answer");
    clock.advance(std::chrono::seconds(25));
    EXPECT_EQ(text("MessageOverlay/message"), doubt);

    tap("MessageOverlay");
    EXPECT_FALSE(isShown("MessageOverlay"));
    EXPECT_EQ(standIn.invoices().size(), 1U) << "the register did take it";
    EXPECT_EQ(names("artList/line:*").size(), 1);
}

TEST_F(OrderScreen, AnInvoiceNeitherConfirmedNorRefusedIsLeftToTheWaiterAtOnce)
{
    compose({Lager});
    // With this printer a confirmed card payment hands the device an intent, so the empty list at
    // the end shows that no round was taken as confirmed.
    choosePrinter("PAX A920 - printer on this device");
    const QString doubt = Lang::labels("no_answer_invoice");
    // Data of {}, {payload: null}, {error: 0} and {error: 1}, and from 4 on the same before the true reply.
    for (int code = 0; code < 8; ++code) {
        SCOPED_TRACE(code);
        standIn.misbehave({.fault = Fault::VagueReply, .type = "InvoicePosition", .code = code});
        tap("checkout");
        tap("ViewMenu/PAY:" + QString::number(demo::payment::Card));
        ASSERT_TRUE(eventually([&] { return text("MessageOverlay/message") == doubt; }));
        EXPECT_FALSE(isShown("MessageBox"));
        clock.advance(std::chrono::seconds(25));
        EXPECT_EQ(text("MessageOverlay/message"), doubt);

        tap("MessageOverlay");
        EXPECT_FALSE(isShown("MessageOverlay"));
        // One tap sends each round, with no dialog in between as there is after a silent wait:
        // here the overlay has already said that the answer is missing.
        EXPECT_EQ(standIn.count("InvoicePosition"), code + 1) << "nothing goes out again on its own";
        EXPECT_EQ(names("artList/line:*").size(), 1);
    }
    EXPECT_EQ(standIn.invoices().size(), 8U) << "the register did take each";
    EXPECT_TRUE(device.intents.isEmpty()) << "the card terminal charged nothing";
}

} // namespace
} // namespace qor::test
