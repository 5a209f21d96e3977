/*
 * Runs payments and cancels against the register and compares three views of the result: the
 * request that was sent, the order left on the terminal, and what the register and kitchen hold. A
 * SplitBill deals the lines of the current order onto two sides; paying one side leaves the other
 * as the current order. Most tests therefore check both halves, the paid amount and the rest. The
 * articlesMerge flag decides whether like rows are joined, so tests that depend on it set it
 * before they order or split.
 */
#include "OrderingTest.h"

#include "model/state/UserFlags.h"
#include "ordering/flows/Cancel.h"
#include "ordering/flows/Pay.h"
#include "ordering/order/LineActions.h"
#include "ordering/order/LineEdit.h"
#include "ordering/order/Totals.h"
#include "ordering/register/Positions.h"
#include "services/language/Lang.h"
#include "standin/venue/Rows.h"

namespace qor::test {
namespace {

using namespace ordering;
using namespace demo::article;

class Paying : public OrderingTest {
protected:
    void SetUp() override
    {
        // A printer is chosen up front because a payment without one is not sent and ends in a
        // dialog instead.
        logIn();
        choosePrinter();
    }

    void paySide(const SplitBill &bill, Side side)
    {
        // The qualified name is needed, as this method hides the free function of the same name.
        // Cancelling the returned subscription gives up the callback, not the payment, so the
        // event is awaited instead. Settling lets the rest of the bill become the current order
        // before a test looks at it.
        ordering::paySide(app, bill, side, method(demo::payment::Cash), {}).cancel();
        awaitEvent("InvoicePosition.COMPLETE");
        settle();
    }

    /// Three lagers on one line, split so that two rows with its key stay unpaid.
    void payOneOfThreeLagers()
    {
        LineEdit(app, add(Lager), Editor::Screen).apply({.qty = 3});
        SplitBill bill(app.OrderArticles);
        // Two of the three pieces go to the right and the one left behind is paid. The first line
        // is looked up again for the second move, since a move changes the lines of the side.
        bill.transferOne(*bill.lines(Side::Left)[0], Side::Left);
        bill.transferOne(*bill.lines(Side::Left)[0], Side::Left);
        paySide(bill, Side::Left);
    }
};

TEST_F(Paying, SendsEveryFieldAndEmptiesTheOrder)
{
    open(demo::table::Waiters);
    add(Lager);
    std::optional<PayResult> result;
    const Subscription paying = pay(app, method(demo::payment::Card), [&](PayResult paid) { result = paid; });
    ASSERT_TRUE(eventually([&] { return result == PayResult::Paid; }));

    Record sent = standIn.last("InvoicePosition").asRecord();
    // Four lines are paid, but there is one kitchen entry: the added lager. The stored lines were
    // told to the kitchen earlier.
    EXPECT_EQ(sent["articles"].items().size(), 4U);
    EXPECT_EQ(sent["articles_changed"].items().size(), 1U);
    EXPECT_EQ(sent["printer"]["queue_name"], demo::printer::Bar);
    EXPECT_EQ(sent["user_ident"], AppVars::CurrentUser["user_ident"]);
    // The fields checked above are taken out so that the text below covers exactly the others; a
    // field that is added or lost then fails the test.
    for (const char *checked : {"articles", "articles_changed", "printer", "user_ident"})
        sent.remove(checked);
    EXPECT_EQ(
        describe(sent),
        R"({IUID: "LIPA-TERMINAL-1", customer_id: 11, payment_id: 2, position: {customer_id: 11, )"
        R"(customer_name: null, invoice_id: 802, invoice_status: null, isLocalOrder: false, )"
        R"(loc_name: "New table", loc_timestamp: "24.12. 18:05", name: "__PPVF×nQQ|JJ__", price: "15", )"
        R"(price_f: "15", takeOver: false, timestamp: null, user_id: 1, user_name: "Manager"}, )"
        R"(position_id: 0, price: "15", price_f: "15", print_remote: 46, user_id: 1})");
    EXPECT_EQ(lines() + pending(), "");
}

TEST_F(Paying, NothingIsSentWithoutAPrinterOrANeededCustomer)
{
    add(Lager);
    pay(app, method(demo::payment::OnAccount), {}).cancel();
    EXPECT_EQ(dialogTitle(), Lang::alerts("selectCustomer.title"));
    // The first dialog came with a printer chosen, so it was about the customer. Cash asked for no
    // customer, which leaves the printer as the one thing missing.
    app.printerSelected.reset();
    pay(app, method(demo::payment::Cash), {}).cancel();
    EXPECT_EQ(dialogTitle(), Lang::alerts("selectPrinter.title"));

    // A full round trip to the register gives a wrongly sent payment time to arrive before the
    // count is taken.
    request("Tables");
    EXPECT_EQ(standIn.count("InvoicePosition"), 0);
}

TEST_F(Paying, ARefusedPaymentKeepsTheKitchensEntries)
{
    add(Lager);
    standIn.misbehave({.fault = Fault::ErrorCode, .code = 2});
    std::optional<PayResult> result;
    const Subscription paying = pay(app, method(demo::payment::Cash), [&](PayResult paid) { result = paid; });

    ASSERT_TRUE(eventually([&] { return result == PayResult::Refused; }));
    EXPECT_EQ(lines(), "1 Lager");
    EXPECT_EQ(pending(), "1 Lager");
}

TEST_F(Paying, TheRightHandTotalIsRoundedBeforeItIsWritten)
{
    // In binary, 0.1 + 0.7 gives 0.7999999999999999. Both the text and the number sent must be the
    // rounded 0.8, which the exact comparison below would tell apart.
    LineEdit(app, add(Lager), Editor::Popup).apply({.unitPrice = 0.1});
    LineEdit(app, add(Espresso), Editor::Popup).apply({.unitPrice = 0.7});
    // A customer is set so that its return to 0 at the end shows that the order was reset.
    app.OrderDetails.customer_id = demo::customer::Plain.id;
    SplitBill bill(app.OrderArticles);
    while (!bill.lines(Side::Left).empty())
        bill.transferOne(*bill.lines(Side::Left)[0], Side::Left);

    paySide(bill, Side::Right);

    EXPECT_EQ(standIn.last("InvoicePosition")["price"], "0,80 €");
    EXPECT_EQ(standIn.last("InvoicePosition")["price_f"], 0.8);
    EXPECT_EQ(app.OrderDetails.customer_id, 0) << "with no line left, the order has ended";
}

TEST_F(Paying, RowsThatStayAfterASplitAreTicketedAndEditedOneByOne)
{
    payOneOfThreeLagers();
    EXPECT_EQ(standIn.kitchenQuantity(Lager), 3);

    // The two unpaid rows start out alike, and an edit of one must not reach the other. The
    // kitchen still counts both as plain, so 2 are withdrawn; Cold comes back as 1 + 1 = 2 after
    // the increase, and Warm as 1.
    LineEdit(app, app.OrderArticles[0], Editor::Screen).addComment("Cold");
    LineEdit(app, app.OrderArticles[1], Editor::Screen).addComment("Warm");
    increaseLine(app, app.OrderArticles[0]);

    EXPECT_EQ(lines(), "2 Lager [Cold], 1 Lager [Warm]");
    EXPECT_EQ(pending(), "-2 Lager; 2 Lager [Cold]; 1 Lager [Warm]");
}

TEST_F(Paying, DiscardingTheRestOfASplitTellsTheKitchen)
{
    payOneOfThreeLagers();
    discardOrder(app, {}).cancel();
    awaitEvent("CancelPosition.COMPLETE");

    // The rest of the split has no order on the register, hence the id 0. Of the three lagers the
    // kitchen knew, the two unpaid ones are withdrawn and the paid one stays.
    EXPECT_EQ(standIn.last("CancelPosition")["invoice_id"], 0);
    EXPECT_EQ(standIn.kitchenQuantity(Lager), 1);
}

/// The rest of a split is known to the kitchen alone: a cancel of it that the register carried out but did
/// not confirm goes to the kitchen once, whatever is ordered next.
TEST_F(Paying, ThePaymentAfterTheRestOfASplitWasCancelledInDoubtCarriesNoCancel)
{
    payOneOfThreeLagers();
    standIn.misbehave({.fault = Fault::VagueReply, .type = "CancelPosition", .code = 0});
    while (!app.OrderArticles.empty())
        deleteLine(app, app.OrderArticles[0]);
    cancelOrder(app).detach();
    EXPECT_EQ(awaitDialog().title(), Lang::alerts("order_in_doubt_cancel.title"));
    answerDialog();

    add(Espresso);
    pay(app, method(demo::payment::Cash), {}).cancel();
    awaitEvent("InvoicePosition.COMPLETE");
    // The one entry is the espresso. Had the doubtful cancel been sent along again, the kitchen
    // would have taken off two lagers twice, 3 - 2 - 2, instead of staying at 1.
    EXPECT_EQ(standIn.last("InvoicePosition")["articles_changed"].items().size(), 1U);
    EXPECT_EQ(standIn.kitchenQuantity(Lager), 1);
    EXPECT_EQ(standIn.kitchenQuantity(Espresso), 1);
}

/// A register order paid from its own view while another order is current: in doubt, it leaves the current
/// order as it was, whose cancel still tells the kitchen.
TEST_F(Paying, AnOrderPaidInDoubtFromTheRegistersListLeavesTheCurrentOneAlone)
{
    payOneOfThreeLagers();
    const Record position = table(demo::table::Managers);
    Lines rows;
    const Subscription loading =
        loadLines(app, position, [&](const auto &loaded, auto) { rows = loaded.value_or(Lines()); });
    ASSERT_TRUE(eventually([&] { return !rows.empty(); }));
    // An empty reply neither confirms nor refuses the payment, which leaves it in doubt. The wait
    // below lets that outcome be dealt with before the discard, so that the cancel that follows is
    // about the split's two lagers alone.
    standIn.misbehave({.fault = Fault::Substitute, .type = "InvoicePosition", .data = Record{}});
    payPosition(app, position, rows, method(demo::payment::Cash), {}).detach();
    ASSERT_TRUE(eventually([this] { return !app.awaitsStoringReply(); }));

    discardOrder(app, {}).detach();
    awaitEvent("CancelPosition.COMPLETE");
    EXPECT_EQ(standIn.count("CancelPosition"), 1);
    EXPECT_EQ(standIn.kitchenQuantity(Lager), 1);
}

TEST_F(Paying, AMergedSplitNamesTheRegisterRowsOfItsPieces)
{
    // Three rows on the register; the waiter keeps the first and pays a piece of each of the others, which
    // the right-hand side shows joined whatever their forms. Each piece keeps its own: a modifier stays with
    // the piece of its row that is kept, and a time-billed row is billed by its own blocks.
    const struct {
        int article;
        bool decafSecond;
    } cases[] = {{Espresso, false}, {Espresso, true}, {Billiards, false}};
    for (const auto &[article, decafSecond] : cases) {
        SCOPED_TRACE(testing::Message() << article << (decafSecond ? " with decaf" : ""));
        // Merging is off while ordering, so that the register gets three separate rows of 1, 2 and
        // 1, and is turned on again before the split.
        UserFlags::set(UserFlag::articlesMerge, false);
        for (const double qty : {1.0, 2.0, 1.0}) {
            LineEdit(app, add(article), Editor::Screen)
                .apply({.qty = qty, .modifier = decafSecond && qty == 2 ? link(Decaf) : Value()});
        }
        saveOnto(demo::table::Free);
        open(demo::table::Free);
        const Lines opened = app.OrderArticles;
        ASSERT_EQ(opened.size(), 3U);
        // "1: 1, 2: 1": the quantity of each row, by its place in the opened order.
        const auto rowsOf = [&](const Values &lines, const char *quantity) {
            // Records whose id belongs to none of the opened rows are passed over. Sorting makes
            // the text independent of the order in which the pieces are listed.
            QStringList texts;
            for (const Value &line : lines) {
                const auto place = std::ranges::find(opened, line["invoice_article_id"].toId(),
                                                     [](const Line &row) { return row->invoice_article_id; });
                if (place != opened.end())
                    texts.append(QString::number(place - opened.begin()) + ": " + line[quantity].toString());
            }
            texts.sort();
            return texts.join(", ");
        };

        UserFlags::set(UserFlag::articlesMerge, true);
        SplitBill bill(app.OrderArticles);
        // The pieces come from the last rows first: the single piece of row 2, then one of the two
        // in row 1. That leaves 1 of row 0 and 1 of row 1, and the decaf stays with the piece of
        // row 1 that is kept.
        bill.transferOne(*bill.lines(Side::Left)[0], Side::Left);
        bill.transferOne(*bill.lines(Side::Left)[0], Side::Left);
        ASSERT_EQ(bill.lines(Side::Right).size(), 1U);
        paySide(bill, Side::Right);

        const Value sent = standIn.last("InvoicePosition");
        EXPECT_EQ(rowsOf(sent["articles"].items(), "qty"), "1: 1, 2: 1");
        EXPECT_EQ(sent["price_f"].toNumber(), bill.total(Side::Right));
        const standin::StoredOrder &kept = *standIn.venue().orderOn(demo::table::Free);
        EXPECT_EQ(rowsOf(kept.rows, "quantity"), "0: 1, 1: 1");
        EXPECT_EQ(rowsOf(toRecords(app.OrderArticles).items(), "qty"), "0: 1, 1: 1");
        EXPECT_EQ(std::ranges::count_if(kept.rows, standin::isSubLine), decafSecond ? 1 : 0);
        EXPECT_EQ(kept.total(), totalOf(app.OrderArticles));
        EXPECT_EQ(pending(), "") << "the kitchen has all of it already";

        // Paying the rest also clears the table, which the next case needs, since it saves its own
        // three rows there.
        pay(app, method(demo::payment::Cash), {}).cancel();
        awaitEvent("InvoicePosition.COMPLETE");
        settle();
        EXPECT_FALSE(standIn.venue().orderOn(demo::table::Free));
    }
}

TEST_F(Paying, APaidAddonIsOwedOnceWhereverItsRowIsCut)
{
    // 2 espressos with an extra shot, then a plain one: 2 × 1.60 + 0.80 + 1.60. The add-on counts once for
    // its row, so a piece cut off the row may not carry it too.
    const struct {
        bool merging;
        double moved;
        Side paid;
        const char *right;
    } cases[] = {
        {false, 1, Side::Right, "1.6"}, {true, 1, Side::Right, "1.6"}, {false, 1, Side::Left, "1.6"},
        {true, 1, Side::Left, "1.6"},   {false, 2, Side::Right, "4"},  {true, 2, Side::Left, "4"},
        {true, 3, Side::Right, "5.6"},
    };
    // One piece moved is a bare espresso at 1.60, and the add-on stays behind with the other. Two
    // are the whole row, 2 × 1.60 + 0.80 = 4. Three are the full 5.60, possible only on a joined
    // line, as a separate row holds at most two.
    for (const auto &[merging, moved, paid, right] : cases) {
        SCOPED_TRACE(testing::Message() << "merging " << merging << ", " << moved << " moved");
        UserFlags::set(UserFlag::articlesMerge, merging);
        LineEdit withShot(app, add(Espresso), Editor::Popup);
        withShot.addAddon(AddonKind::Paid, link(ExtraShot));
        withShot.apply({.qty = 2});
        add(Espresso);
        saveOnto(demo::table::Free);
        open(demo::table::Free);
        const double whole = totalOf(app.OrderArticles);
        ASSERT_EQ(whole, 5.6);

        // The last row of the article goes first: the one with the add-on.
        SplitBill bill(app.OrderArticles);
        bill.TransferQuantity(*bill.lines(Side::Left)[0], moved, Side::Left);
        EXPECT_EQ(numbers::toText(bill.total(Side::Right)), right);
        EXPECT_EQ(bill.total(Side::Left) + bill.total(Side::Right), whole);
        // Noted before the payment, so that the terminal and the register are both measured
        // against what the bill promised for this side.
        const double kept = bill.total(opposite(paid));
        paySide(bill, paid);

        EXPECT_EQ(standIn.last("InvoicePosition")["price_f"].toNumber(), bill.total(paid));
        EXPECT_EQ(totalOf(app.OrderArticles), kept);
        const standin::StoredOrder *left = standIn.venue().orderOn(demo::table::Free);
        // With three pieces moved and paid nothing is kept, so the register has no order on the
        // table and the rest counts as 0.
        EXPECT_EQ(left ? left->total() : 0, kept) << "what the register holds for the side kept";

        // The rest is paid as it stands, and nothing of it stays on the register.
        if (!app.OrderArticles.empty()) {
            pay(app, method(demo::payment::Cash), {}).cancel();
            awaitEvent("InvoicePosition.COMPLETE");
            settle();
            EXPECT_EQ(standIn.last("InvoicePosition")["price_f"].toNumber(), kept);
        }
        EXPECT_FALSE(standIn.venue().orderOn(demo::table::Free));
    }
}

TEST_F(Paying, EachSetOffersWhatTheWaiterMayTake)
{
    const auto styles = [](const std::vector<PaymentMethod> &methods) {
        QStringList texts;
        for (const PaymentMethod &method : methods)
            texts.append(QString::number(method.id) + u' ' + method.styleName());
        return texts.join(", ");
    };
    EXPECT_EQ(styles(menuPaymentMethods(app)), "4 RAINBOWButton, 3 PAYButton, 2 CARDButton, 1 CASHButton");

    // The user is swapped without a new login, so the second list shows that the offer follows
    // whoever is current: method 4 is missing for the waiter.
    AppVars::CurrentUser = standIn.venue().user(demo::Waiter.id);
    EXPECT_EQ(styles(allowedPaymentMethods(app)), "1 CASHButton, 2 CARDButton, 3 PAYButton, 5 PAYButton");
}

} // namespace
} // namespace qor::test
