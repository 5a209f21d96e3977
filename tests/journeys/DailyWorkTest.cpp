#include "screens/ScreenTest.h"
#include "standin/printing/PrintIntent.h"

namespace qor::test {

using namespace demo::article;

/// A waiter's whole road on the single-screen set, by taps and keys alone.
class DailyWork : public ScreenTest {
protected:
    static QString named(const char *kind, int id) { return kind + (':' + QString::number(id)); }

    /// "1 Lipa burger + Bacon" for each line that the kitchen was told of by that ticket.
    QStringList ticket(size_t number)
    {
        QStringList lines;
        for (const Value &line : standIn.tickets().at(number).lines) {
            // Quantity and name come first, then the free addons, then the paid ones, whatever
            // order they were tapped in.
            QStringList parts{line["qty"].toString() + ' ' + line["article_name"].toString()};
            for (const char *kind : {"free_addons", "paid_addons"}) {
                for (const Value &addon : line[kind].items())
                    parts.append(addon["article_name"].toString());
            }
            lines.append(parts.join(" + "));
        }
        return lines;
    }

    void typePin()
    {
        // Synchronising brings up the PIN prompt, so it has to come before the digits.
        synchronise();
        fill("MessageBox/input", demo::Waiter.pin);
        tapDialog();
    }

    void addBurgerWithKetchupAndBacon()
    {
        // A long press opens the choice of addons, while a plain tap adds the article as it is;
        // btn_apply ends the choice.
        longPress(named("article", Burger));
        tap("btn_free_addons");
        tap("list_free_addons/row:Ketchup");
        tap("btn_paid_addons");
        tap("list_paid_addons/row:Bacon");
        tap("btn_apply");
    }

    /// The tables view confirms with a button of the same name as the one that opens it.
    void useTable(const QString &button, const QString &table)
    {
        tap("MainView/" + button);
        tap(named("place", demo::place::Salon));
        // The tables arrive after the tap on the place, so the row can be looked up only once the
        // name is listed. A failed ASSERT leaves just this helper, and the test goes on after it.
        ASSERT_TRUE(eventually([&] { return texts("pos_tables_orders/nameLabel").contains(table); }));
        ASSERT_TRUE(disappears("MessageOverlay"));
        // The row number is the position of the name among the labels, which holds as long as each
        // row has one label and they come in order.
        tap("pos_tables_orders/" + named("row", int(texts("pos_tables_orders/nameLabel").indexOf(table))));
        tap("TablesPopup/" + button);
        ASSERT_TRUE(appears("MainView") && disappears("MessageOverlay"));
    }

    void chooseTheTerminalsOwnPrinter()
    {
        longPress("info_user");
        choose("printers", 1);
        EXPECT_TRUE(text("printers").contains("PAX A920"));
        tap("btn_back");
    }
};

TEST_F(DailyWork, AnOrderIsSavedReopenedWithItsAddonsAndPaidByCard)
{
    typePin();
    tap(named("article", Lager));
    addBurgerWithKetchupAndBacon();
    screenshot("main");
    // 3.50 for the Lager, 11.90 for the burger and 1.20 for the bacon; the ketchup is free.
    EXPECT_EQ(text("pos_total"), "16,60 EUR");

    useTable("btn_save", "S1 [Salon]");
    EXPECT_TRUE(isShown("emptyMsg"));
    EXPECT_EQ(ticket(0), (QStringList{"1 Lager", "1 Lipa burger + Ketchup + Bacon"}));
    EXPECT_EQ(standIn.tickets().at(0).table, "S1 [Salon]");

    useTable("btn_open", "S1 [Salon]");
    EXPECT_EQ(text("info_order"), "S1 [Salon]");
    // The burger was added last and stands first. The free addon shows no price.
    EXPECT_EQ(labelsIn("pos_order"), (QStringList{"1", "Lipa burger", "11,90", "+ Ketchup", "+ Bacon", "1.2",
                                                  "1", "Lager", "3,50"}));

    tap(named("article", Espresso));
    chooseTheTerminalsOwnPrinter();
    tap("btn_payment");
    tap(named("payment", demo::payment::Card));
    tap("btn_invoice");
    ASSERT_TRUE(disappears("PaymentPopup"));

    EXPECT_EQ(standIn.tickets().size(), 2u);
    // Only the new article goes to the kitchen; the lines of the reopened order were already on
    // the first ticket.
    EXPECT_EQ(ticket(1), QStringList{"1 Espresso"});
    EXPECT_EQ(standIn.venue().orderOn(demo::table::Free), nullptr);
    ASSERT_EQ(standIn.invoices().size(), 1u);
    EXPECT_EQ(standIn.invoices().front().paymentId, demo::payment::Card);
    // The 16.60 from before and 1.60 for the Espresso; the intent below carries the same sum as
    // 1820 cents.
    EXPECT_EQ(standIn.invoices().front().amount, 18.2);

    ASSERT_EQ(device.intents.size(), 1);
    // An intent that cannot be decoded becomes an empty one, so the checks below fail instead of
    // reading a missing value.
    const auto intent = standin::decodeIntent(device.intents.front()).value_or(standin::PrintIntent());
    EXPECT_EQ(intent.cents, 1820);
    EXPECT_EQ(intent.qrCode, standIn.invoices().front().qrCode);
    // simplified() turns each run of spaces and line breaks into one space, so the padding of the
    // receipt's columns does not matter and an addon may stand on a line of its own.
    for (const char *line :
         {"1 x Espresso 1.60", "1 x Lipa burger 11.90 + Bacon 1.20", "1 x Lager 3.50", "TOTAL 18.20"})
        EXPECT_TRUE(intent.receipt.simplified().contains(line)) << intent.receipt.toStdString();
    EXPECT_EQ(text("info_order"), "Novi sto");
    EXPECT_EQ(text("pos_total"), "0,00 EUR");
}

} // namespace qor::test
