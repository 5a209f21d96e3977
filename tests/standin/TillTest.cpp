/*
 * Hands request records straight to Till::carryOut(), without a network, and checks what saving,
 * paying and cancelling do to the stored orders. A test loads an order's rows as Article lines,
 * changes them as a terminal would, and sends them back in a Bill through save() or pay(). The
 * outcome is read from the venue's rows, the kitchen's quantities, the invoices and the tickets.
 * All steps of a test act on the same demo venue, so their order matters: a later request meets
 * what the earlier ones left.
 */
#include "standin/register/Till.h"

#include "model/order/Article.h"
#include "platform/time/ManualClock.h"
#include "standin/venue/Demo.h"
#include "support/Testing.h"

namespace qor::standin {
namespace {

using namespace demo::article;
using namespace std::chrono_literals;
namespace order = demo::order;
namespace table = demo::table;
using Articles = std::vector<Article>;

// Works on a copy, so that one loaded row can yield several pieces while the row itself stays as
// it was stored.
Article withQuantity(Article line, double quantity)
{
    line.qty = quantity;
    return line;
}

// The lines are what the order or payment consists of, the changes what was added or cancelled
// since. An invoiceId of 0 means an order not yet stored, a positionId of 0 no table. Tests fill
// the fields by position, so their order must not change.
struct Bill {
    Articles lines;
    Articles changes;
    int invoiceId = 0;
    int positionId = 0;
    QString name;
};

class TillTest : public testing::Test {
protected:
    Value ask(const char *type, const Value &data = nullptr)
    {
        return till.carryOut(Record{{"type", type}, {"data", data}});
    }

    Article line(int articleId, double quantity = 1)
    {
        return withQuantity(Article::makeArticle(venue.article(articleId), true), quantity);
    }

    /// Every row as a line of its own, as the tabbed screens load an order.
    Articles load(Id invoiceId)
    {
        const Value reply = ask("PositionArticles", Record{{"invoice_id", invoiceId}});
        Articles lines;
        for (const Value &row : reply["payload"].items())
            lines.push_back(Article::makeArticle(row));
        return lines;
    }

    Value send(const char *type, const Bill &bill)
    {
        // An order without an invoice id counts as local. The selected id repeats the order's own,
        // except that the move test below passes another order's id for both.
        const Record position{{"invoice_id", bill.invoiceId},
                              {"selected_invoice_id", bill.invoiceId},
                              {"isLocalOrder", bill.invoiceId == 0},
                              {"name", bill.name}};
        return ask(type, Record{{"position", position},
                                {"position_id", bill.positionId},
                                {"articles", toRecords(bill.lines)},
                                {"articles_changed", toRecords(bill.changes)},
                                {"user_id", demo::Manager.id},
                                {"IUID", demo::TerminalId},
                                {"payment_id", demo::payment::Cash},
                                {"price_f", "7.000000000000001"}});
    }
    // The two requests answer in different places: a save has its error directly in the data, a
    // payment inside the payload. In both, 0 means done.
    int save(const Bill &bill) { return send("SavePosition", bill)["error"].toInt(); }
    int pay(const Bill &bill) { return send("InvoicePosition", bill)["payload"]["invoice_error"].toInt(); }

    /// "2 Lager, 1 Lipa burger, 1 Bacon of Lipa burger"
    QString contentsOf(int positionId)
    {
        const StoredOrder *order = venue.orderOn(positionId);
        QHash<QString, QString> names;
        QStringList rows;
        // A table without an order gives an empty text, which the tests use to say that it was
        // vacated.
        for (const Value &row : order ? order->rows : Values()) {
            // An extra names its dish by keeping the dish's invoice_article_id in its comment. The
            // names are gathered on the way, so a dish must stand before its extras; an ordinary
            // comment finds no name and adds nothing.
            const QString parent = names.value(row["comment"].toString());
            rows << row["quantity"].toString() + ' ' + row["article_name"].toString() + parent;
            names[row["invoice_article_id"].toString()] = " of " + row["article_name"].toString();
        }
        return rows.join(", ");
    }

    // Declared before the till, so that it is in place when the demo venue is built and outlives
    // it.
    ManualClock clock;
    Till till{demo::venue()};
    // Must stay below till, from which it is initialised.
    Venue &venue = till.venue();
};

TEST_F(TillTest, ListsTablesAndTheOrdersOfOneWaiterOrOfAll)
{
    const Values tables = ask("Tables")["payload"].items();
    ASSERT_EQ(tables.size(), 14U);
    EXPECT_EQ(tables[0]["invoice_status"], 0);
    EXPECT_EQ(tables[1]["name"], "S2 [Salon]");
    EXPECT_EQ(tables[1]["invoice_id"], order::Managers);
    EXPECT_EQ(tables[1]["price"], 20.1);

    // The user can come in a record or as a bare id, and -1 or no data means everyone. One order
    // of the waiter and two of the manager make up the three.
    const std::pair<Value, size_t> cases[] = {
        {Record{{"user_id", -1}}, 3},
        {nullptr, 3},
        {Record{{"user_id", demo::Waiter.id}}, 1},
        {demo::Manager.id, 2},
        // Nobody's, where a cut to 32 bits would name the waiter or all.
        {Record{{"user_id", (Id{1} << 32) + demo::Waiter.id}}, 0},
        {Id{1} << 31, 0}};
    for (const auto &[data, count] : cases)
        EXPECT_EQ(ask("Positions", data)["payload"].items().size(), count)
            << test::describe(data).toStdString();

    const Value position = ask("Positions", demo::Waiter.id)["payload"].items().front();
    EXPECT_EQ(position["price_f"], 11.5);
    EXPECT_EQ(position["customer_name"], demo::customer::Plain.name);
    EXPECT_EQ(position["registration_app_uid"], ask("Settings")["payload"].items().back()["server_IUID"]);
}

TEST_F(TillTest, SavesExtrasAsRowsThatCountOnceAndTellsTheKitchen)
{
    Article burger = line(Burger, 2);
    burger.discount = 10;
    burger.modificator = venue.article(WellDone);
    burger.paid_addons = {venue.article(Bacon)};
    SavedOrder saved;
    const Subscription listening = till.orderSaved.connect([&](const SavedOrder &order) { saved = order; });

    // The Lager with quantity 0 is no real change: saved.lines below must hold the burger alone.
    ASSERT_EQ(save({{burger}, {burger, line(Lager, 0)}, 0, table::Free}), 0);

    // Two burgers, but one row each of 1 for their extras: an extra's quantity is not multiplied
    // by that of its dish.
    EXPECT_EQ(contentsOf(table::Free), "2 Lipa burger, 1 Well done of Lipa burger, 1 Bacon of Lipa burger");
    // Two burgers at 11.90 less 10 percent are 21.42, which leaves 1.20 for the extras, counted
    // once.
    EXPECT_EQ(venue.orderOn(table::Free)->total(), 22.62);
    EXPECT_EQ(load(saved.invoiceId)[0].priced, 11.9);
    EXPECT_EQ(load(saved.invoiceId)[0].article_xid, burger.article_xid);
    EXPECT_EQ(saved.table, "S1 [Salon]");
    EXPECT_EQ(saved.deviceId, demo::TerminalId);
    EXPECT_EQ(saved.lines.size(), 1U);
    EXPECT_EQ(till.kitchenQuantity(Burger), 2);
}

TEST_F(TillTest, JoinsMovesAndRenamesOrders)
{
    const QString managers = contentsOf(table::Managers);
    // No invoice id but an occupied table: the line joins the order standing there.
    save({.lines = {line(Espresso)}, .positionId = table::Managers});
    EXPECT_EQ(contentsOf(table::Managers), managers + ", 1 Espresso");

    // Position id 0 together with the name of its own table leaves the order where it is.
    save({.lines = load(order::Managers), .invoiceId = order::Managers, .name = "S2 [Salon]"});
    EXPECT_EQ(contentsOf(table::Managers), managers + ", 1 Espresso");

    save({.lines = load(order::Managers), .invoiceId = order::Managers, .positionId = table::Free});
    EXPECT_EQ(contentsOf(table::Managers), "");
    EXPECT_EQ(contentsOf(table::Free), managers + ", 1 Espresso");

    // The same request with a name that is no table's takes the order off its table and keeps it
    // under that name.
    save({.lines = load(order::Managers), .invoiceId = order::Managers, .name = "By the door"});
    EXPECT_EQ(contentsOf(table::Free), "");
    EXPECT_EQ(venue.order(order::Managers)->name, "By the door");

    // The table move list overwrites the header's invoice id with that of the order picked.
    save({.lines = load(order::Managers), .invoiceId = order::Waiters, .positionId = table::Waiters});
    // The moved order is dissolved: its rows go behind those of the waiter's order, which keeps
    // its own id and customer.
    EXPECT_EQ(venue.order(order::Managers), nullptr);
    EXPECT_EQ(contentsOf(table::Waiters),
              "2 Cappuccino, 1 Croissant, 1 Cheesecake, " + managers + ", 1 Espresso");
    EXPECT_EQ(venue.order(order::Waiters)->customerId, demo::customer::Plain.id);
    // None of these saves listed a change, so moving and joining must not send anything to the
    // kitchen again.
    EXPECT_TRUE(till.tickets().empty());
}

TEST_F(TillTest, KeepsTheBlockPriceAndTheStartOfATimeBilledLine)
{
    // Saving back a loaded line must neither freeze its present price nor start its time anew; the
    // price after the clock moves shows both.
    save({.lines = load(order::Billiards), .invoiceId = order::Billiards, .positionId = table::Billiards});
    save({.lines = {line(Billiards)}, .positionId = table::Free});
    EXPECT_EQ(load(order::Billiards)[0].priced, 7);

    clock.advance(31min);
    // The stored line was already running when the test began, so 31 minutes take it from 7 to
    // 10.50. The line just opened on the free table is still at 7 after the same time.
    EXPECT_EQ(load(order::Billiards)[0].priced, 10.5);
    EXPECT_EQ(venue.order(order::Billiards)->total(), 14);
    EXPECT_EQ(load(venue.orderOn(table::Free)->invoiceId)[0].priced, 7);
}

TEST_F(TillTest, InvoicesALocalOrder)
{
    const Value result = send("InvoicePosition", {{line(Lager, 2)}, {line(Lager, 2)}})["payload"];

    const QString receipt = result["invoice_obj"]["invoice_obj"]["invoice_str"].toString();
    EXPECT_TRUE(receipt.contains("\n    2 x Lager                           7.00\n"))
        << receipt.toStdString();
    ASSERT_EQ(till.invoices().size(), 1U);
    // The request carried its price as "7.000000000000001"; the invoice has to state exactly 7.
    EXPECT_EQ(till.invoices()[0].amount, 7);
    EXPECT_EQ(till.kitchenQuantity(Lager), 2);
    // The demo venue starts with three orders, and paying a local one leaves no fourth behind.
    EXPECT_EQ(till.orders().size(), 3U);
}

TEST_F(TillTest, ClosesAnEditedOrderThatIsPaidWholeAndRefusesItAfterwards)
{
    const Articles rows = load(order::Managers);
    // Loaded rows are flat: row 1 is the burger and rows 2 to 4 are its extras. They are put back
    // onto the dish, as an order under edit holds them.
    Article burger = rows[1];
    burger.modificator = rows[2].toRecord();
    burger.free_addons = {rows[3].toRecord()};
    burger.paid_addons = {rows[4].toRecord()};
    const Article espresso = line(Espresso);
    // Row 0 is cancelled with -2 and an Espresso is added in the same request. Burger and Espresso
    // are then all there is, so paying them closes the order.
    const Bill bill{{burger, espresso}, {withQuantity(rows[0], -2), espresso}, order::Managers};

    EXPECT_EQ(pay(bill), 0);
    EXPECT_EQ(venue.order(order::Managers), nullptr);

    EXPECT_EQ(pay(bill), 1);
    EXPECT_EQ(save(bill), 1);
    // The refused payment and the refused save must leave neither a second invoice nor a second
    // ticket.
    EXPECT_EQ(till.invoices().size(), 1U);
    EXPECT_EQ(till.tickets().size(), 1U);
}

TEST_F(TillTest, KeepsTheRestOfASplitBill)
{
    const Articles rows = load(order::Waiters);
    const Article lager = line(Lager);
    const Article cappuccino = withQuantity(rows[0], 1);

    // The Lager is only among the changes: it is added to the order but not paid, so it stays with
    // one of the two Cappuccinos and the Cheesecake.
    pay({{cappuccino, rows[1]}, {lager}, order::Waiters});
    EXPECT_EQ(contentsOf(table::Waiters), "1 Cappuccino, 1 Cheesecake, 1 Lager");

    // These rows were loaded before the first payment and must still find what is left of the
    // order.
    pay({{cappuccino, rows[2]}, {}, order::Waiters});
    // The saved lines replace the order's rows, so the Lager already stored there does not become
    // two.
    save({{lager}, {}, order::Waiters, table::Waiters});
    EXPECT_EQ(contentsOf(table::Waiters), "1 Lager");

    pay({load(order::Waiters), {}, order::Waiters});
    EXPECT_EQ(venue.order(order::Waiters), nullptr);
    EXPECT_EQ(till.invoices().size(), 3U);
}

TEST_F(TillTest, KeepsTheFormsOfAnArticleApartAsTheKitchenIsTold)
{
    // "1 Espresso, 0.5 Espresso Cold milk": the quantity and comment of every row.
    const auto forms = [&] {
        QStringList rows;
        for (const Value &row : venue.orderOn(table::Waiters)->rows)
            rows << (row["quantity"].toString() + ' ' + row["article_name"].toString() + ' '
                     + row["comment"].toString())
                        .trimmed();
        return rows.join(", ");
    };
    // A lager is ordered and paid with every ticket.
    const Article lager = line(Lager);
    const Article plain = line(Espresso);
    Article withMilk = line(Espresso);
    withMilk.comment = "Cold milk\n";
    save({{plain, withMilk, plain}, {}, order::Waiters, table::Waiters});
    ASSERT_EQ(forms(), "1 Espresso, 1 Espresso Cold milk, 1 Espresso");

    // The line was stored in pieces around the other form; its entry cancels them all under its own key.
    pay({{lager}, {withQuantity(plain, -2), lager}, order::Waiters});
    // The -2 is taken from both plain rows, 1 and 1, and passes over the row with milk between
    // them.
    EXPECT_EQ(forms(), "1 Espresso Cold milk");

    // A piece of a cut line takes milk: its own key and row stay with the plain piece.
    save({{plain, withMilk}, {}, order::Waiters, table::Waiters});
    // A quarter of the plain line changes its form: it is cancelled as plain and added with milk
    // in one request, which leaves 1 - 0.25 = 0.75. It becomes a row of its own and is not merged
    // into the milk row already there.
    Article piece = withQuantity(plain, 0.25);
    piece.comment = "Cold milk\n";
    pay({{lager}, {withQuantity(plain, -0.25), piece, lager}, order::Waiters});
    EXPECT_EQ(forms(), "0.75 Espresso, 1 Espresso Cold milk, 0.25 Espresso Cold milk");

    // Cancelled under the keys of the plain row, it still comes off coffee with milk: off its own row, which
    // kept the line's GUID in its new form.
    pay({{lager}, {withQuantity(piece, -0.25), lager}, order::Waiters});
    // The row of 1 with milk looks the same but is another line, so it must not shrink to 0.75.
    EXPECT_EQ(forms(), "0.75 Espresso, 1 Espresso Cold milk");
}

TEST_F(TillTest, TakesAPaidLineOffTheRowItNamesAndNothingElse)
{
    // Two decaf espressos with an extra shot, and a plain one. A piece of the first row keeps its modifier,
    // and leaves the add-on on the row unless it carries it.
    const QString whole = "2 Espresso, 1 Decaf of Espresso, 1 Extra shot of Espresso, 1 Espresso";
    // An empty text for what is left marks a payment that must be refused.
    const struct {
        double paid;
        bool withShot;
        const char *left;
    } cases[] = {
        {0.5, false, "1.5 Espresso, 1 Decaf of Espresso, 1 Extra shot of Espresso, 1 Espresso"},
        {1, true, "1 Espresso, 1 Decaf of Espresso, 1 Espresso"},
        {2, true, "1 Espresso"},
        // More than the row holds is not made up from the plain row: the payment is refused.
        {2.5, true, ""},
    };
    for (const auto &[paid, withShot, left] : cases) {
        SCOPED_TRACE(paid);
        // Clears what the case before left on the table; otherwise the save, which names no
        // invoice, would join that order.
        if (const StoredOrder *standing = venue.orderOn(table::Free))
            venue.removeOrder(standing->invoiceId);
        Article decaf = line(Espresso, 2);
        decaf.modificator = venue.article(Decaf);
        decaf.paid_addons = {venue.article(ExtraShot)};
        ASSERT_EQ(save({{decaf, line(Espresso)}, {}, 0, table::Free}), 0);
        ASSERT_EQ(contentsOf(table::Free), whole);

        const Id invoiceId = venue.orderOn(table::Free)->invoiceId;
        const Articles rows = load(invoiceId);
        Article piece = withQuantity(rows[0], paid);
        // Row 1 is the modifier and row 2 the extra shot of the dish in row 0. The piece carries
        // the shot only where the case says so.
        piece.modificator = rows[1].toRecord();
        if (withShot)
            piece.paid_addons = {rows[2].toRecord()};
        // A refusal must leave the order whole, not reduced by the 2 that the row could have
        // covered.
        EXPECT_EQ(pay({{piece}, {}, static_cast<int>(invoiceId)}), *left ? 0 : 1);
        EXPECT_EQ(contentsOf(table::Free), *left ? left : whole);
    }

    // Nor is a row that is not there, or whose quantity cannot be counted, or that lacks the add-on.
    const Id invoiceId = venue.orderOn(table::Free)->invoiceId;
    Articles rows = load(invoiceId);
    // An id that names no stored row; article and price alone must not be enough to find one.
    rows[0].article_position_uid = "00000000-0000-4000-8000-000000000000";
    Article oatMilk = withQuantity(load(invoiceId)[0], 1);
    oatMilk.paid_addons = {venue.article(OatMilk)};
    for (const Articles &lines : {Articles{rows[0]}, Articles{oatMilk}}) {
        EXPECT_EQ(pay({lines, {}, static_cast<int>(invoiceId)}), 1);
        EXPECT_EQ(contentsOf(table::Free), whole);
    }
    for (const double unreadable : {numbers::NaN, 1e300}) {
        // Row 3 is the plain Espresso. Its stored quantity is spoiled in the venue, while the
        // payment itself asks for a sound 1.
        venue.orderOn(table::Free)->rows[3].asRecord().set("quantity", unreadable);
        EXPECT_EQ(pay({{withQuantity(load(invoiceId)[3], 1)}, {}, static_cast<int>(invoiceId)}), 1);
        // The rows are counted because the spoiled quantity no longer matches the text in whole.
        EXPECT_EQ(venue.orderOn(table::Free)->rows.size(), 4U);
    }
    // The cases paying 0.5, 1 and 2 went through; every refusal since then added nothing.
    EXPECT_EQ(till.invoices().size(), 3U) << "only the payments that were taken";
}

TEST_F(TillTest, AnEntryThatGaveItsKeyUpAddsToTheRowOfItsLine)
{
    // A piece of a cut line that takes another form takes the key along, and the plain piece's entry gets a
    // key of its own: the line's GUID still names the row, and the paid line finds there what was added.
    ASSERT_EQ(save({{line(Espresso, 2)}, {}, 0, table::Free}), 0);
    const Id invoiceId = venue.orderOn(table::Free)->invoiceId;
    const Article row = load(invoiceId)[0];
    Article added = withQuantity(row, 0.5);
    // Only the key is replaced. The entry is a copy of the loaded row, so its other ids still lead
    // to that row.
    added.article_xid = "6003A80E58D170F9";
    Article withMilk = withQuantity(row, 1);
    withMilk.comment = "Cold milk\n";

    // The stored 2 and the added 0.5 make the 2.5 that are paid, and the piece with milk is added
    // and paid as well. If the 0.5 became a row of its own, the payment would not find 2.5 in one
    // row.
    EXPECT_EQ(pay({{withQuantity(row, 2.5), withMilk}, {added, withMilk}, static_cast<int>(invoiceId)}), 0);
    EXPECT_EQ(contentsOf(table::Free), "");
}

TEST_F(TillTest, GivesThePiecesOfACutLineIdsOfTheirOwn)
{
    const Article piece = withQuantity(load(order::Waiters)[0], 1);
    // Both pieces are copies of one loaded row and arrive with the same ids; the till has to tell
    // them apart, or a later payment could not say which one it means.
    save({{piece, piece}, {}, order::Waiters, table::Waiters});

    const Articles lines = load(order::Waiters);
    EXPECT_NE(lines[0].invoice_article_id, lines[1].invoice_article_id);
    EXPECT_NE(lines[0].article_xid, lines[1].article_xid);
}

TEST_F(TillTest, OpensAndCancelsOnlyWhatIsThere)
{
    // Asks for the manager's order in the name of a given user: -1 is let in, another waiter is
    // refused.
    const auto open = [&](int userId) {
        return ask("OpenPosition", Record{{"invoice_id", order::Managers}, {"user_id", userId}})["error"];
    };
    const Record cancel{{"invoice_id", order::Managers}, {"articles_changed", toRecords({line(Lager, -2)})}};
    EXPECT_EQ(open(-1), 0);
    EXPECT_EQ(open(demo::Waiter.id), 1);

    EXPECT_EQ(ask("CancelPosition", cancel)["error"], 0);
    EXPECT_EQ(ask("CancelPosition", cancel)["error"], 1);
    EXPECT_EQ(open(-1), 1);
    // Still -2 and not -4: the second cancel found no order and must not tell the kitchen again.
    EXPECT_EQ(till.kitchenQuantity(Lager), -2);
}

TEST_F(TillTest, StoresACustomerOnce)
{
    const Record customer{{"customer_id", 0}, {"customer_name", "Pekarna"}, {"customer_taxnum", "900800700"}};
    const Value inserted = ask("ClientInsert", Record{{"customer", customer}});

    EXPECT_EQ(inserted["error"], 0);
    EXPECT_EQ(inserted["customer"]["customer_id"], 17);
    // Sent with customer_id 0 once more, the same customer is found and not stored a second time.
    EXPECT_EQ(ask("SaveClient", customer)["payload"].items().front()["customer_id"], 17);
    EXPECT_EQ(ask("ClientsSearch")["payload"].items().size(), 7U);
    // A request without a customer record is refused.
    EXPECT_EQ(ask("ClientInsert", Record())["error"], 1);
}

TEST_F(TillTest, ReportsWorkingTimeOnlyForWhoHasClockedIn)
{
    for (const int id : {demo::Waiter.id, demo::OffDuty.id, 99}) {
        const Value reply = ask("LoginUser", Record{{"user_id", id}});
        // Users who are off duty or not known must read as false, not fail.
        EXPECT_EQ(reply["payload"]["USER_workTime"].toBoolean(), id == demo::Waiter.id) << id;
    }
}

} // namespace
} // namespace qor::standin
