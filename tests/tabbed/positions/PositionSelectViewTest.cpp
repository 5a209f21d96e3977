#include "tabbed/TabbedTest.h"

#include "services/language/Lang.h"

namespace qor::test {
namespace {

using namespace demo::article;

class ChoosingATable : public TabbedTest {
protected:
    // Ends on the tap that opens the choice of tables, so a fault meant for the first table list
    // has to be set before this is called.
    void begin(const demo::User &user = demo::Manager)
    {
        openTabbedSet(user);
        add(Lager);
        tap("btn_order");
        tap("save");
    }

    /// Where the last save was aimed.
    QString target() const
    {
        // The four values are printed as one text, so a test compares position, both names and
        // invoice at once, and a mismatch shows them all.
        const Value sent = standIn.last("SavePosition");
        return describe(Array{sent["position_id"], sent["position"]["name"], sent["position"]["loc_name"],
                              sent["position"]["selected_invoice_id"]});
    }
};

TEST_F(ChoosingATable, SavesOntoTheChosenRow)
{
    begin();
    tap(rowNamed("S2"));
    screenshot("tabbed-table-choice");
    EXPECT_EQ(text("apply"), "Save: S2 [Salon]");
    tap("apply");
    awaitView("GroupsView");

    // Invoice 801 goes along with position 2, so the Lager joins the order already on S2 and does
    // not start another one there.
    EXPECT_EQ(target(), R"([2, "S2 [Salon]", "S2 [Salon]", 801])");
    EXPECT_EQ(changesIn("SavePosition"), "1 Lager");
    EXPECT_TRUE(isShown("ordListHelp"));
}

TEST_F(ChoosingATable, AnOpenedOrderStaysOnItsTableUnlessItIsRenamed)
{
    openTabbedSet();
    for (const char *name : {"", "Garden"}) {
        openOrder("T2");
        tap("btn_order");
        tap("save");
        tap(rowNamed("S1"));
        fill("inp", *name ? name : "T2 [Terrace]");
        pressEnter();
        awaitView("GroupsView");
        // Typing the order's own name back keeps position 22, although S1 was tapped in between,
        // while the new name Garden sends position 0. Invoice 802 goes along in both cases, so it
        // stays the same order.
        EXPECT_EQ(target(),
                  *name ? R"([0, "Garden", "Garden", 802])" : R"([22, "T2 [Terrace]", "T2 [Terrace]", 802])");
    }
}

TEST_F(ChoosingATable, AnOrderSavedWithoutANameGoesByTheNameItWasShownAs)
{
    begin();
    tap("apply");
    awaitView("GroupsView");
    const QString shown = Lang::inputBoxes("inp_new_order");
    openOrder(shown);
    tap("btn_order");
    EXPECT_EQ(text("order_details/inp"), shown);
    tap("save");
    EXPECT_EQ(text("inp"), "");
    EXPECT_EQ(text("apply"), Lang::buttons("save.label") + ": " + shown);
    screenshot("tabbed-table-choice-unnamed");
    tap("apply");
    awaitView("GroupsView");
    // The shown name is for display alone. Even after the order was opened and saved again under
    // it, the request carries AppVars::SafeString, so the label never turns into a real name.
    EXPECT_EQ(standIn.last("SavePosition")["position"]["name"], AppVars::SafeString);
}

TEST_F(ChoosingATable, NeitherAnotherWaitersTableNorThePlaceholderCanBeChosen)
{
    begin(demo::Waiter);
    tap(rowNamed("S2"));
    EXPECT_EQ(dialogTitle(), Lang::alerts("TABLE_take_over_user.title"));
    tapDialog();

    // Both faults are set before the tap, because the failed save makes the view ask for the
    // tables again, and that request must already get the empty list with its placeholder row.
    standIn.misbehave({.fault = Fault::ErrorCode, .type = "SavePosition"});
    standIn.misbehave({.fault = Fault::Substitute, .type = "Tables", .data = Record{{"payload", List()}}});
    tap("apply");
    EXPECT_EQ(dialogTitle(), Lang::alerts("order_changed_on_pos.title"));
    tapDialog();
    tap(rowNamed(Lang::labels("order_list_none")));
    tap("apply");
    awaitView("GroupsView");

    // Position 0 and invoice 0 show that neither S2, which belongs to another waiter, nor the
    // tapped placeholder row became the target.
    EXPECT_EQ(target(), R"([0, "__PPVF×nQQ|JJ__", "New table", 0])");
}

TEST_F(ChoosingATable, FailuresAreToldAndTheOrderStays)
{
    standIn.misbehave({.fault = Fault::NeverAnswer, .type = "Tables"});
    standIn.misbehave({.fault = Fault::ErrorCode, .type = "SavePosition", .code = 2});
    begin();
    // Waits until the request has reached the register, so that the disabled button is checked
    // while the list is still owed. A typed name can be saved without that list, as the next steps
    // show.
    ASSERT_TRUE(eventually([this] { return standIn.count("Tables") == 1; }));
    EXPECT_FALSE(isEnabled("apply"));
    fill("inp", "Bar");
    pressEnter();
    // A code that the terminal does not know says nothing of whether the order was stored.
    ASSERT_TRUE(
        eventually([this] { return text("MessageOverlay/message") == Lang::labels("no_answer_save"); }));
    EXPECT_FALSE(isShown("MessageBox"));
    tap("MessageOverlay");
    screenshot("tabbed-table-choice-failed");

    tap("reload");
    tap(rowNamed("S1"));
    standIn.misbehave({Fault::Refuse});
    tap("apply");
    ASSERT_TRUE(appears("reload"));
    // A refused connection means that the order cannot have arrived, so the message speaks of a
    // failed save and not of a missing answer as above.
    EXPECT_EQ(text("MessageOverlay/message"), Lang::labels("error_order_store"));
    EXPECT_EQ(app.OrderArticles.size(), 1U);
    EXPECT_EQ(app._BONProcessor.ArticlesChanged.size(), 1U);
}

TEST_F(ChoosingATable, ASaveThatTheRegisterNeitherConfirmsNorRefusesIsLeftToTheWaiterAtOnce)
{
    begin();
    tap(rowNamed("S1"));
    // Data of {}, {error: ""}, and {error: null} before the true reply.
    for (const int code : {0, 3, 6}) {
        SCOPED_TRACE(code);
        standIn.misbehave({.fault = Fault::VagueReply, .type = "SavePosition", .code = code});
        tap("apply");
        ASSERT_TRUE(
            eventually([this] { return text("MessageOverlay/message") == Lang::labels("no_answer_save"); }));
        EXPECT_FALSE(isShown("MessageBox"));
        tap("MessageOverlay");
        // The article and its change must outlast the vague reply, or the next round would have
        // nothing to save.
        EXPECT_EQ(app.OrderArticles.size(), 1U);
        EXPECT_EQ(app._BONProcessor.ArticlesChanged.size(), 1U);
    }
    // Three taps made three requests, so the terminal did not repeat an unclear save by itself.
    EXPECT_EQ(standIn.count("SavePosition"), 3);
}

TEST_F(ChoosingATable, ATableListThatCannotBeUsedOffersAReloadAndRests)
{
    standIn.misbehave({.fault = Fault::ErrorName, .type = "Tables"});
    begin();
    ASSERT_TRUE(appears("reload"));
    EXPECT_FALSE(isEnabled("apply"));
    // No frames at rest means that nothing goes on animating behind the failed list.
    EXPECT_EQ(framesAtRest(), 0);
    // The fault was not set for Always, so this second request gets the true list.
    tap("reload");
    tap(rowNamed("S1"));
    EXPECT_TRUE(isEnabled("apply"));
}

} // namespace
} // namespace qor::test
