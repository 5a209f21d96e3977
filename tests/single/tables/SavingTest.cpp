#include "single/tables/TablesPopupTest.h"

#include "model/state/AppVars.h"
#include "services/language/Lang.h"

namespace qor::test {
namespace {

using namespace demo::article;

class SavingToATable : public TablesPopupTest {
protected:
    // On return the popup is open with its rows loaded, so a test may tap a row at once. The order
    // holds one unsaved Espresso, which is the single line and single change that
    // expectOrderIntact() counts.
    void startSaving(const demo::User &user = demo::Manager)
    {
        openSingleSet(user);
        tap(tile(Espresso));
        load("btn_save");
    }

    // After a failed save both the line and its change must remain: without the change a repeated
    // save would no longer tell the kitchen. Fits only tests whose order has exactly one line,
    // newly added.
    void expectOrderIntact()
    {
        EXPECT_EQ(currentView(), "TablesPopup");
        EXPECT_EQ(app.OrderArticles.size(), 1U);
        EXPECT_EQ(app._BONProcessor.ArticlesChanged.size(), 1U);
    }
};

TEST_F(SavingToATable, AFreeTableOfAPlaceTakesTheOrderAndTheKitchenIsTold)
{
    startSaving();
    // The exact match shows that opening the popup costs one request, for the open orders. Tables
    // are asked for only when a place is tapped.
    EXPECT_EQ(standIn.requestTypes(), QStringList{"Positions"});
    EXPECT_EQ(text("btn_save"), "ODABERI ili SNIMI na Novi Sto");
    EXPECT_FALSE(isShown("btn_open"));
    screenshot("tables-save");

    load(place(demo::place::Terrace));
    EXPECT_EQ(standIn.requestTypes().last(), "Tables");
    EXPECT_EQ(rowNames().size(), 6);
    tap(listRow(0));
    EXPECT_EQ(text("order_name"), "T1 [Terrace]");
    EXPECT_EQ(text("btn_save"), "SNIMI na sto\nT1 [Terrace]");
    screenshot("tables-save-place");
    finishWith("btn_save");

    // The last value is 0 because no order stands on T1 that this one could join.
    EXPECT_EQ(savedTo(), R"([21, "T1 [Terrace]", 0])");
    EXPECT_EQ(standIn.kitchenQuantity(Espresso), 1);
    EXPECT_EQ(lineNames(), QStringList());
}

TEST_F(SavingToATable, ATypedNameReplacesTheChosenRowAndEnterSaves)
{
    startSaving();
    // A row is chosen first so that the typed name has something to replace; chosenIndex must then
    // fall back to -1, or the save would still carry the table's id.
    tap(listRow(0));

    fill("order_name", "Garden");
    EXPECT_EQ(property("pos_tables_orders", "chosenIndex"), -1);
    EXPECT_EQ(text("btn_save"), "SNIMI na sto\nGarden");
    pressEnter();

    ASSERT_TRUE(appears("MainView"));
    // A typed name belongs to no known table, so the position id goes out as 0.
    EXPECT_EQ(savedTo(), R"([0, "Garden", 0])");
}

TEST_F(SavingToATable, ThePlaceholderIsNeverSavedOnto)
{
    // Must come before the popup loads its rows, so that the list arrives empty and shows its
    // placeholder row.
    standIn.orders().clear();
    startSaving();
    EXPECT_EQ(labelsIn(listRow(0)), QStringList{Lang::labels("order_list_none")});

    tap(listRow(0));
    EXPECT_EQ(text("btn_save"), "ODABERI ili SNIMI na Novi Sto");
    screenshot("tables-empty");
    finishWith("btn_save");

    // The tap on the placeholder chose nothing, so the order goes out as a new one under the
    // default name, and not under the placeholder's text.
    EXPECT_EQ(savedTo(), R"([0, "New table", 0])");
}

TEST_F(SavingToATable, AnOrderSavedWithoutANameGoesByWhatItWasShownAsAndIsStoredWithANameThatScreensCanShow)
{
    // As a terminal that showed it as "Nova miza" stored it.
    const Id unnamed = standin::placeOrder(
        standIn.venue(), {.userId = demo::Manager.id, .lines = {{Lager}}, .name = AppVars::SafeString});
    standIn.venue().order(unnamed)->localName = "Nova miza";
    openSingleSet();
    load("btn_open");
    const int index = int(rowNames().indexOf("Nova miza"));
    // indexOf() gives -1 for a missing name; stopping here keeps the test from tapping a row that
    // does not exist.
    ASSERT_GE(index, 0);
    tap(listRow(index));
    EXPECT_EQ(text("btn_open"), "OTVORI sto\nNova miza");
    screenshot("tables-open-unnamed");
    finishWith("btn_open");
    EXPECT_EQ(text("info_order"), "Nova miza");
    tap(tile(Espresso));
    screenshot("main-unnamed");

    load("btn_save");
    // Checked before and after the order's own row is tapped, since neither may turn the shown
    // name into a typed one: the field stays empty and the name appears only as its prompt and on
    // the button.
    const auto expectShownAsBefore = [&] {
        EXPECT_EQ(text("order_name"), "");
        EXPECT_EQ(property("order_name", "prompt"), "Nova miza");
        EXPECT_EQ(text("btn_save"), "SNIMI na sto\nNova miza");
    };
    expectShownAsBefore();
    screenshot("tables-save-unnamed");
    tap(listRow(index));
    expectShownAsBefore();
    finishWith("btn_save");

    // The register keeps its placeholder name, and hears a loc_name that screens can show.
    EXPECT_EQ(describe(standIn.last("SavePosition")["position"]),
              R"({customer_id: 0, customer_name: null, invoice_id: 804, invoice_status: null, )"
              R"(isLocalOrder: false, loc_name: "New table", loc_timestamp: "24.12. 18:05", )"
              R"(name: "__PPVF×nQQ|JJ__", price: "5,1000", selected_invoice_id: 804, takeOver: false, )"
              R"(timestamp: null, user_id: 1, user_name: "Manager"})");
    EXPECT_EQ(standIn.last("SavePosition")["position_id"], standIn.venue().order(unnamed)->positionId);
}

TEST_F(SavingToATable, AnotherWaitersTableCannotBeChosenWithoutTheRight)
{
    startSaving(demo::Waiter);
    load(place(demo::place::Salon));
    tap(listRow(0));

    // Row 1 holds the manager's order. The dialog turns the waiter down, and the earlier choice of
    // row 0 has to stand, which the save to S1 below proves.
    tap(listRow(1));
    EXPECT_EQ(dialogTitle(), Lang::alerts("TABLE_take_over_user.title"));
    tapDialog();
    finishWith("btn_save");

    EXPECT_EQ(savedTo(), R"([1, "S1 [Salon]", 0])");
}

TEST_F(SavingToATable, CancelLeavesAStoredOrderOnItsTableAndTheBackKeyDoesNotLeave)
{
    openSingleSet();
    openStoredOrder(demo::order::Managers);
    load("btn_save");
    load(place(demo::place::Terrace));
    tap(listRow(0));
    pressBack();
    // The tap on cancel finds its button only if the back key left the popup open, so this line
    // checks the key as well.
    finishWith("TablesPopup/btn_cancel");

    load("btn_save");
    // The popup starts again from the order's own table; the T1 chosen before the cancel is
    // forgotten.
    EXPECT_EQ(text("btn_save"), "SNIMI na sto\nS2 [Salon]");
    finishWith("btn_save");

    EXPECT_EQ(savedTo(), R"([2, "S2 [Salon]", 801])");
}

TEST_F(SavingToATable, ASaveThatFailedIsToldAndCanBeRepeatedWithTheSameRequest)
{
    startSaving();
    load(place(demo::place::Salon));
    tap(listRow(2));

    // A code that the terminal does not know leaves the order in doubt, and the waiter to look.
    standIn.misbehave({.fault = Fault::ErrorCode, .type = "SavePosition", .code = 2});
    tap("btn_save");
    ASSERT_TRUE(eventually([&] { return text("MessageOverlay/message") == Lang::labels("no_answer_save"); }));
    EXPECT_FALSE(isShown("MessageBox"));
    tap("MessageOverlay");
    expectOrderIntact();
    // Kept as text, to compare with the request that finally succeeds after three different
    // failures.
    const QString first = describe(standIn.last("SavePosition"));

    standIn.misbehave({.fault = Fault::ErrorCode, .type = "SavePosition", .code = 1});
    tap("btn_save");
    EXPECT_EQ(dialogTitle(), Lang::alerts("order_changed_on_pos.title"));
    tapDialog();
    ASSERT_TRUE(disappears("_busy"));
    // One "Tables" request came from tapping the place, the second from the reload that follows
    // the register's code 1.
    EXPECT_EQ(standIn.count("Tables"), 2);
    expectOrderIntact();

    standIn.misbehave({Fault::Refuse});
    tap("btn_save");
    EXPECT_TRUE(
        eventually([&] { return text("MessageOverlay/message") == Lang::labels("error_order_store"); }));
    tapTheWaitAway();
    expectOrderIntact();

    // Has to come before the last save, as the register goes on refusing connections until it is
    // told to behave.
    standIn.behave();
    finishWith("btn_save");
    EXPECT_EQ(describe(standIn.last("SavePosition")), first);
    // None of the failed tries was carried out, so the kitchen hears of one Espresso and not of
    // several.
    EXPECT_EQ(standIn.kitchenQuantity(Espresso), 1);
}

TEST_F(SavingToATable, ASaveThatTheRegisterNeitherConfirmsNorRefusesIsLeftToTheWaiterAtOnce)
{
    startSaving();
    load(place(demo::place::Salon));
    tap(listRow(2));
    const QString doubt = Lang::labels("no_answer_save");
    // Data of {}, {payload: null}, {error: null} and {error: ""}, and then {} before the true reply.
    for (int code = 0; code < 5; ++code) {
        SCOPED_TRACE(code);
        standIn.misbehave({.fault = Fault::VagueReply, .type = "SavePosition", .code = code});
        tap("btn_save");
        ASSERT_TRUE(eventually([&] { return text("MessageOverlay/message") == doubt; }));
        EXPECT_FALSE(isShown("MessageBox"));
        tap("MessageOverlay");
        EXPECT_FALSE(isShown("MessageOverlay"));
        // Each round sends exactly one request: after the round with code 2 the count is 3. A
        // silent retry would make it larger.
        EXPECT_EQ(standIn.count("SavePosition"), code + 1) << "nothing goes out again on its own";
        expectOrderIntact();
    }
}

TEST_F(SavingToATable, ADoubleTapSavesOnceAndALateSuccessSparesTheLinesAddedSince)
{
    startSaving();
    standIn.misbehave({.fault = Fault::Hold, .type = "SavePosition"});
    doubleTap("btn_save");
    // Both taps are over when the single held reply is counted, so the second tap sent nothing.
    ASSERT_TRUE(eventually([&] { return standIn.heldCount() == 1; }));

    tapTheWaitAway();
    expectOrderIntact();
    finishWith("btn_cancel");
    tap(tile(Lager));
    // The success arrives after the popup was left and a Lager was added. It may clear only the
    // Espresso that was in the request, which leaves one line at 3.50.
    standIn.release();

    EXPECT_TRUE(eventually([&] { return lineNames().size() == 1; }));
    EXPECT_EQ(text("pos_total"), "3,50 EUR");
    EXPECT_EQ(standIn.count("SavePosition"), 1);
}

TEST_F(SavingToATable, RowsThatCannotBeLoadedAreToldAndAPlaceTapTriesAgain)
{
    openSingleSet();
    tap(tile(Espresso));
    // Set between the article and btn_save, which is why startSaving() is not used here: it would
    // wait for the rows with the register still in order.
    standIn.misbehave({Fault::Refuse});
    tap("btn_save");
    EXPECT_TRUE(
        eventually([&] { return text("MessageOverlay/message") == Lang::labels("error_orders_retrieve"); }));
    screenshot("tables-unreachable");
    EXPECT_EQ(framesAtRest(), 0); // Nothing is awaited any more.
    tapTheWaitAway();
    EXPECT_TRUE(isShown("_failed"));
    EXPECT_FALSE(isShown("_busy") || isShown("pos_tables_orders"));
    screenshot("tables-failed");

    standIn.behave();
    load("btn_all");

    EXPECT_EQ(rowNames().size(), 3);
}

TEST_F(SavingToATable, AfterSilenceAStoredOrderIsSavedAgainOntoItsOwnTableOnceTheWaiterIsTold)
{
    openSingleSet();
    openStoredOrder(demo::order::Managers);
    tap(tile(Espresso));
    load("btn_save");
    load(place(demo::place::Terrace));
    standIn.misbehave({.fault = Fault::NeverAnswer, .type = "SavePosition"});
    tap("btn_save");
    // Waits until the request has reached the register; dismissing the wait earlier could leave
    // nothing unanswered to warn about.
    ASSERT_TRUE(eventually([&] { return standIn.count("SavePosition") == 1; }));
    tapTheWaitAway();

    tap("btn_save");
    ASSERT_TRUE(appears("MessageBox"));
    EXPECT_EQ(dialogMessage(), Lang::alerts("order_unanswered.text").replace("##ORDER##", "S2 [Salon]"));
    tapDialog();
    // The second tap only brought up the warning. The next one sends, and goes to S2 although the
    // tables of the Terrace are on screen.
    EXPECT_EQ(standIn.count("SavePosition"), 1);
    finishWith("btn_save");
    EXPECT_EQ(savedTo(), R"([2, "S2 [Salon]", 801])");
    EXPECT_EQ(standIn.kitchenQuantity(Espresso), 1);
}

TEST_F(SavingToATable, ATableThatAnotherWaiterTookMeanwhileIsNoLongerChosen)
{
    startSaving(demo::Waiter);
    load(place(demo::place::Salon));
    tap(listRow(0));
    // Placed straight into the venue after the rows were loaded, so the terminal still shows the
    // table as free and only the failed save reveals the change.
    standin::placeOrder(standIn.venue(),
                        {.tableId = demo::table::Free, .userId = demo::Manager.id, .lines = {{Lager}}});
    standIn.misbehave({.fault = Fault::ErrorCode, .type = "SavePosition", .code = 1});
    tap("btn_save");

    EXPECT_TRUE(eventually([&] { return dialogTitle() == Lang::alerts("TABLE_take_over_user.title"); }));
    // The choice is dropped, not just questioned, so a further tap cannot save onto the table that
    // was taken.
    EXPECT_EQ(text("btn_save"), "ODABERI ili SNIMI na Novi Sto");
    expectOrderIntact();
}

} // namespace
} // namespace qor::test
