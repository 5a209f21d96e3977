#include "single/main/MainScreenTest.h"

#include "platform/config/Configuration.h"
#include "platform/device/linux/LinuxDevice.h"
#include "services/language/Lang.h"
#include "shell/invoicing/OnDevicePrinters.h"
#include "standin/printing/PrintIntent.h"

#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace qor::test {
namespace {

using namespace demo::article;

class PayingInThePopup : public MainScreenTest {
protected:
    // Gives the object name of a method's button, so id 2 becomes "payment:2"; the pattern
    // "payment:*" in the tests collects these same names.
    static QString method(int id) { return "payment:" + QString::number(id); }

    // Leaves the popup open over an order of one Espresso at 1,60 EUR. The set is opened first
    // because choosePrinter() reads app.printers. Faults in the loading of articles must therefore
    // be armed before this call, faults in paying may follow it.
    void startPaying(const demo::User &user = demo::Manager)
    {
        openSingleSet(user);
        choosePrinter();
        tap(tile(Espresso));
        tap("btn_payment");
    }

    // Writes the choice straight into the app's state instead of going through the settings; at(0)
    // needs at least one printer in the list.
    void choosePrinter() { app.printerSelected = app.printers.at(0).asRecord(); }

    // Holds only for the single Espresso of startPaying(). The line shown and the change still due
    // are checked apart, as an order could look whole on the screen and yet have nothing left to
    // send.
    void expectOrderIntact()
    {
        EXPECT_EQ(lineNames(), QStringList{"Espresso"});
        EXPECT_EQ(app._BONProcessor.ArticlesChanged.size(), 1U);
    }
};

TEST_F(PayingInThePopup, AStoredOrderIsPaidByCard)
{
    openSingleSet();
    choosePrinter();
    openStoredOrder(demo::order::Waiters);
    tap("btn_payment");
    EXPECT_EQ(text("txt_total"), "Ukupno: 11,50 EUR");
    EXPECT_EQ(text("txt_customer"), "Stranka: Studio Breza d.o.o.");
    EXPECT_EQ(names("payment:*"), (QStringList{method(1), method(2), method(3), method(4), method(5)}));
    // Cash stands on the button before any method was tapped, so it is the one chosen beforehand.
    EXPECT_EQ(text("btn_invoice"), "RAČUN\n" + text(method(demo::payment::Cash)));

    tap(method(demo::payment::Card));
    EXPECT_EQ(text("btn_invoice"), "RAČUN\nPlatna kartica");
    screenshot("payment");
    resize(1280, 800);
    screenshot("payment-tablet");
    tap("btn_invoice");

    ASSERT_TRUE(disappears("PaymentPopup"));
    // The count is asserted, not just expected, because the lines below index the first invoice.
    ASSERT_EQ(standIn.invoices().size(), 1U);
    EXPECT_EQ(standIn.invoices()[0].paymentId, demo::payment::Card);
    EXPECT_EQ(standIn.invoices()[0].orderId, demo::order::Waiters);
    EXPECT_EQ(standIn.invoices()[0].amount, 11.5);
    EXPECT_EQ(lineNames(), QStringList());
}

TEST_F(PayingInThePopup, AReceiptThatTheCardTerminalFailsLateIsNamedOverTheNextOrder)
{
    LinuxDevice machine;
    // Intents are handed on to a real process here, which lets the test decide when the card
    // terminal fails.
    device.intentsGoTo = &machine;
    const QTemporaryDir folder;
    const QString givenUp = folder.filePath("given-up");
    // After "sh -c" the argument behind the script becomes $0, here the path of the file. The
    // script looks for it every 10 ms and exits with 3 once it exists, so the terminal stays busy
    // until the test creates the file.
    Configuration::current().intentCommand = {"sh", "-c",
                                              R"(while [ ! -e "$0" ]; do sleep 0.01; done; exit 3)", givenUp};
    openSingleSet();
    app.printerSelected = Record{{"queue_name", OnDevicePrinter::PAXA920}};
    openStoredOrder(demo::order::Waiters);
    tap("btn_payment");
    tap(method(demo::payment::Card));
    tap("btn_invoice");
    ASSERT_TRUE(disappears("PaymentPopup"));

    // The next order is begun while the terminal is still busy, so the failure arrives over an
    // order it does not belong to.
    tap(tile(Espresso));
    clock.advance(20s);
    QFile(givenUp).open(QIODevice::WriteOnly);
    ASSERT_TRUE(eventually([&] { return dialog() != nullptr; }));
    EXPECT_EQ(dialogTitle(), Lang::alerts("invoice_not_printed.title"));
    // The new order holds just an Espresso, so the table and the 11,50 EUR can only come from the
    // order already paid.
    EXPECT_TRUE(dialog()->message().contains(u"“T2 [Terrace]” of 11,50 EUR"))
        << dialog()->message().toStdString();
    screenshot("payment-not-printed");
    tapDialog();
    EXPECT_EQ(lineNames(), QStringList{"Espresso"});
}

TEST_F(PayingInThePopup, AWaiterGetsOnlyAllowedMethodsAndNeedsAPrinterAndForAnAccountACustomer)
{
    startPaying(demo::Waiter);
    EXPECT_FALSE(names("payment:*").contains(method(demo::payment::OnTheHouse)));

    // The printer is still chosen at this point, which leaves the missing customer as the only
    // objection.
    tap(method(demo::payment::OnAccount));
    tap("btn_invoice");
    EXPECT_EQ(dialogTitle(), Lang::alerts("selectCustomer.title"));
    tapDialog();

    // Cash passed over the customer, so with the printer taken away the second dialog must be
    // about the printer.
    app.printerSelected.reset();
    tap(method(demo::payment::Cash));
    tap("btn_invoice");
    EXPECT_EQ(dialogTitle(), Lang::alerts("selectPrinter.title"));
    tapDialog();

    EXPECT_TRUE(isShown("PaymentPopup"));
    EXPECT_EQ(standIn.requestTypes(), QStringList());
}

TEST_F(PayingInThePopup, WithoutMethodsTheInvoiceButtonDoesNothing)
{
    // Emptied before startPaying() opens the set, so that the popup finds no method to offer or to
    // choose beforehand.
    standIn.venue().payments = List();
    startPaying();
    screenshot("payment-empty");

    tap("btn_invoice");

    EXPECT_FALSE(isShown("MessageOverlay"));
    EXPECT_TRUE(isShown("PaymentPopup"));
}

TEST_F(PayingInThePopup, AnArticleWhosePriceCannotBeReadIsNamedAndNothingIsSent)
{
    standIn.misbehave({.fault = Fault::UnreadablePrices, .type = "Articles"}); // Espresso's is "12,50"
    startPaying();
    // One unreadable price makes the whole total unknown; counting it as zero would show a sum
    // that is too low.
    EXPECT_EQ(text("txt_total"), "Ukupno: ?");

    tap("btn_invoice");
    EXPECT_EQ(dialogTitle(), Lang::alerts("unreadable_amount.title"));
    EXPECT_TRUE(dialog()->message().contains("Espresso"));
    screenshot("payment-unreadable");
    tapDialog();
    EXPECT_TRUE(isShown("PaymentPopup"));
    EXPECT_FALSE(isShown("MessageOverlay"));
    EXPECT_EQ(standIn.requestTypes(), QStringList());

    // Back on the main screen the same mark stands in the line and in the editing popup, so no
    // view makes up a number.
    tapBackdrop();
    EXPECT_EQ(text(row(0) + "/priceLabel"), "?");
    screenshot("main-unreadable");
    tap("btn_edit");
    EXPECT_EQ(text("txt_total"), "?");
    screenshot("line-unreadable");
    tap("btn_cancel");
    // Once the unreadable line is gone the order can be paid again: one Lager at 3,50 EUR goes out
    // as 3.5.
    tap("btn_delete");
    tap(tile(Lager));
    tap("btn_payment");
    tap("btn_invoice");
    ASSERT_TRUE(disappears("PaymentPopup"));
    ASSERT_EQ(standIn.invoices().size(), 1U);
    EXPECT_EQ(standIn.invoices()[0].amount, 3.5);
}

TEST_F(PayingInThePopup, AChosenPrinterWhoseRecordCannotBeReadIsNamedInPlaceOfTheOrder)
{
    for (const Value &printer : standIn.venue().printers)
        printer.asRecord().set("line_chars", numbers::NaN);
    openSingleSet();
    // The printer is looked up by its queue name, as the dialog has to name this one and its place
    // in the list does not matter.
    for (const Value &printer : app.printers) {
        if (printer["queue_name"] == demo::printer::Bar)
            app.printerSelected = printer.asRecord();
    }
    tap(tile(Espresso));
    tap("btn_payment");
    tap("btn_invoice");
    EXPECT_EQ(dialogTitle(), Lang::alerts("unreadable_printer.title"));
    EXPECT_TRUE(dialog()->message().contains(demo::printer::Bar));
    screenshot("payment-unreadable-printer");
    tapDialog();
    EXPECT_EQ(standIn.requestTypes(), QStringList());
    expectOrderIntact();
}

TEST_F(PayingInThePopup, ARefusalClosesThePopupAndKeepsTheOrder)
{
    startPaying();
    // An error code is a definite answer: the invoice was not taken. That is why the popup may
    // close here, whereas it stays open in the tests where the outcome is in doubt.
    standIn.misbehave({.fault = Fault::ErrorCode, .type = "InvoicePosition"});

    tap("btn_invoice");

    ASSERT_TRUE(disappears("PaymentPopup"));
    EXPECT_TRUE(isShown("MessageBox"));
    expectOrderIntact();
}

TEST_F(PayingInThePopup, WhenTheRegisterIsGoneTheInvoiceCanBeSentAgain)
{
    startPaying();
    tap(method(demo::payment::Card));
    // Without a type the fault concerns the connection itself, so no invoice gets through until
    // behave() is called.
    standIn.misbehave({Fault::Refuse});
    tap("btn_invoice");
    awaitEvent("Connection.ERROR");
    tapTheWaitAway();
    expectOrderIntact();

    standIn.behave();
    // The popup is still open with the card chosen, so one more tap is enough. A kitchen quantity
    // of 1 shows that the failed attempt left nothing behind that is now counted twice.
    tap("btn_invoice");

    ASSERT_TRUE(disappears("PaymentPopup"));
    ASSERT_EQ(standIn.invoices().size(), 1U);
    EXPECT_EQ(standIn.invoices()[0].paymentId, demo::payment::Card);
    EXPECT_EQ(standIn.kitchenQuantity(Espresso), 1);
}

TEST_F(PayingInThePopup, ADoubleTapPaysOnceAndALateSuccessSparesTheLinesAddedSince)
{
    startPaying();
    standIn.misbehave({.fault = Fault::Hold, .type = "InvoicePosition"});
    doubleTap("btn_invoice");
    // The request must have arrived before the test goes on, otherwise release() could come too
    // early and let nothing go.
    ASSERT_TRUE(eventually([&] { return standIn.heldCount() == 1; }));

    tapTheWaitAway();
    tapBackdrop();
    tap(tile(Lager));
    // The success belongs to the Espresso alone. It must remove the line that was sent and leave
    // the Lager added meanwhile, which brings two lines down to one and the total to 3,50 EUR.
    standIn.release();

    EXPECT_TRUE(eventually([&] { return lineNames().size() == 1; }));
    EXPECT_EQ(text("pos_total"), "3,50 EUR");
    EXPECT_EQ(standIn.count("InvoicePosition"), 1);
}

TEST_F(PayingInThePopup, ARegisterThatRepeatsItsReplyChargesTheCardOnce)
{
    startPaying();
    // With this printer a card payment is passed on as an intent, which makes a second charge
    // countable.
    app.printerSelected = app.printers.at(1).asRecord();
    tap(method(demo::payment::Card));
    standIn.misbehave({Fault::Repeat, "InvoicePosition"});
    tap("btn_invoice");

    ASSERT_TRUE(disappears("PaymentPopup"));
    // A repeated reply could still be on its way while the connection is open. Only after it has
    // closed and the pending work has settled do the counts below mean anything.
    ASSERT_TRUE(eventually([&] { return standIn.connectionCount() == 0; }));
    settle();
    ASSERT_EQ(device.intents.size(), 1);
    // The Espresso's 1,60 EUR travel to the terminal as 160 cents.
    EXPECT_EQ(standin::decodeIntent(device.intents.first()).value().cents, 160);
    EXPECT_EQ(standIn.invoices().size(), 1U);
    EXPECT_EQ(lineNames(), QStringList());
}

TEST_F(PayingInThePopup, APaymentThatTheRegisterHangsUpOnIsLeftToTheWaiter)
{
    startPaying();
    // The register takes the invoice but hangs up without saying so. The app cannot tell this from
    // a loss, so it must neither send again by itself nor clear the order.
    standIn.misbehave({.fault = Fault::CloseEarly, .type = "InvoicePosition", .carriedOut = true});
    tap("btn_invoice");
    ASSERT_TRUE(
        eventually([&] { return text("MessageOverlay/message") == Lang::labels("no_answer_invoice"); }));
    screenshot("payment-no-answer");

    tapBackdrop();
    EXPECT_FALSE(isShown("MessageOverlay"));
    EXPECT_TRUE(isShown("PaymentPopup"));
    EXPECT_EQ(standIn.count("InvoicePosition"), 1);
    expectOrderIntact();
}

/// The register may have carried the first out: tapped again, the payment is told so once, and then sent.
TEST_F(PayingInThePopup, AfterSilenceTheWaiterIsToldOnceAndThenTheWholeInvoiceGoesOutAgain)
{
    startPaying();
    tap(method(demo::payment::Card));
    standIn.misbehave({.fault = Fault::NeverAnswer, .type = "InvoicePosition"});
    tap("btn_invoice");
    ASSERT_TRUE(eventually([&] { return standIn.count("InvoicePosition") == 1; }));
    tapTheWaitAway();
    expectOrderIntact();

    // This second tap only brings the dialog, and the count of requests stays at 1; it takes a
    // third tap to send.
    tap("btn_invoice");
    ASSERT_TRUE(appears("MessageBox"));
    screenshot("payment-unanswered");
    EXPECT_EQ(dialogTitle(), Lang::alerts("order_unanswered.title"));
    EXPECT_EQ(dialogMessage(),
              Lang::alerts("order_unanswered.text").replace("##ORDER##", Lang::inputBoxes("inp_new_order")));
    tapDialog();
    EXPECT_EQ(standIn.count("InvoicePosition"), 1);

    tap("btn_invoice");
    ASSERT_TRUE(disappears("PaymentPopup"));
    EXPECT_EQ(standIn.kitchenQuantity(Espresso), 1);
    Record sent = standIn.last("InvoicePosition").asRecord();
    EXPECT_EQ(describe(sent["printer"]), describe(*app.printerSelected));
    // The lists and the user's identification are left out so that the rest can be compared as one
    // text; the printer has just been compared by itself.
    for (const char *key : {"articles", "articles_changed", "printer", "user_ident"})
        sent.remove(key);
    EXPECT_EQ(
        describe(sent),
        R"({IUID: "LIPA-TERMINAL-1", customer_id: 0, payment_id: 2, position: {customer_id: 0, )"
        R"(customer_name: null, invoice_id: 0, invoice_status: null, isLocalOrder: true, )"
        R"(loc_name: "New table", loc_timestamp: "24.12. 18:05", name: "__PPVF×nQQ|JJ__", price: "1.6", )"
        R"(price_f: "1.6", takeOver: false, timestamp: null, user_id: 1, user_name: "Manager"}, )"
        R"(position_id: 0, price: "1.6", price_f: "1.6", print_remote: 46, user_id: 1})");
}

TEST_F(PayingInThePopup, AnInvoiceThatBreaksOnceItsWaitWasTappedAwayIsToldInADialogThatNamesTheOrder)
{
    startPaying();
    standIn.misbehave({.fault = Fault::Hold, .type = "InvoicePosition"});
    tap("btn_invoice");
    ASSERT_TRUE(eventually([&] { return standIn.heldCount() == 1; }));
    tapTheWaitAway();
    EXPECT_FALSE(isShown("MessageBox")) << "silence alone says nothing";

    // The connection breaks after the overlay was dismissed, so there is no open wait left to
    // carry the message, and a dialog has to name the order and its amount.
    standIn.resetConnections();
    ASSERT_TRUE(appears("MessageBox"));
    screenshot("payment-late-doubt");
    expectToldInDoubt("order_in_doubt_invoice", Lang::inputBoxes("inp_new_order"), "1,60 EUR");
    expectOrderIntact();
    EXPECT_EQ(standIn.count("InvoicePosition"), 1);
}

TEST_F(PayingInThePopup, AStrayValueBeforeTheReplyLeavesThePaymentToTheWaiterAtOnce)
{
    startPaying();
    standIn.misbehave({.fault = Fault::StrayValue, .type = "InvoicePosition", .code = 0});
    tap("btn_invoice");
    const QString doubt = Lang::labels("no_answer_invoice");
    ASSERT_TRUE(eventually([&] { return text("MessageOverlay/message") == doubt; }));
    // The true reply follows the stray value. It must not replace the doubt already shown, even
    // after 25 seconds.
    clock.advance(std::chrono::seconds(25));
    EXPECT_EQ(text("MessageOverlay/message"), doubt);

    tapBackdrop();
    EXPECT_TRUE(isShown("PaymentPopup"));
    EXPECT_EQ(standIn.invoices().size(), 1U) << "the register did take it";
    expectOrderIntact();
}

TEST_F(PayingInThePopup, AnInvoiceNeitherConfirmedNorRefusedIsLeftToTheWaiterAtOnce)
{
    startPaying();
    app.printerSelected = app.printers.at(1).asRecord();
    tap(method(demo::payment::Card));
    const QString doubt = Lang::labels("no_answer_invoice");
    // Data of {}, {payload: null}, {error: 0} and {error: 1}, and from 4 on the same before the true reply.
    for (int code = 0; code < 8; ++code) {
        SCOPED_TRACE(code);
        standIn.misbehave({.fault = Fault::VagueReply, .type = "InvoicePosition", .code = code});
        tap("btn_invoice");
        ASSERT_TRUE(eventually([&] { return text("MessageOverlay/message") == doubt; }));
        // Unlike after silence, tapping again brings no question first: every round sends at once.
        EXPECT_FALSE(isShown("MessageBox"));
        clock.advance(25s);
        EXPECT_EQ(text("MessageOverlay/message"), doubt);

        tapBackdrop();
        EXPECT_FALSE(isShown("MessageOverlay"));
        EXPECT_TRUE(isShown("PaymentPopup"));
        // The count runs on across the rounds with one request per tap, from 1 after the first to
        // 8 after the last.
        EXPECT_EQ(standIn.count("InvoicePosition"), code + 1) << "nothing goes out again on its own";
        expectOrderIntact();
    }
    EXPECT_EQ(standIn.invoices().size(), 8U) << "the register did take each";
    EXPECT_TRUE(device.intents.isEmpty()) << "the card terminal charged nothing";
}

} // namespace
} // namespace qor::test
