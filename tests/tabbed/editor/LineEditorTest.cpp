/*
 * Follows an order line through the editor, where fields are typed or stepped and then written by
 * "add" or given up by going back. Results are read in three places: the texts on the screen, the
 * line in app.OrderArticles, and pendingOf(app), which lists what the kitchen has yet to be told.
 * A new line is pending as a whole, a stored one only by its difference. The form is kept from one
 * line to the next, so several tests open it twice to see that nothing of the first visit remains.
 */
#include "tabbed/editor/LineEditorTest.h"

#include "model/state/UserFlags.h"
#include "services/language/Lang.h"

#include <QQuickItem>

namespace qor::test {
namespace {

using namespace demo::article;

class LineEditor : public LineEditorTest {
protected:
    /// Two cappuccinos that the kitchen already has.
    void editStoredLine(const demo::User &user = demo::Manager)
    {
        openTabbedSet(user);
        openOrder("T2");
        edit(0);
    }

    // Each call adds one comment next to those already chosen; an empty text adds none.
    void writeComment(const QString &comment)
    {
        tap("own_comment");
        fill("MessageBox/input", comment);
        tapDialog();
    }

    // Looks the top line up at every call, so a test reads the row that is there now and not one
    // from before an "add".
    Article &line() { return *app.OrderArticles[0]; }
};

TEST_F(LineEditor, ApplyWritesQuantityDiscountCommentsAndCourse)
{
    editNewLine(Espresso, demo::Waiter);
    EXPECT_FALSE(isShown("TabBar"));
    EXPECT_EQ(property("dis", "prompt"), "0-10%");
    screenshot("editor-new");

    tap("qty_plus");
    // The waiter may give 10% at most, so 25 counts as 10: two at 1.60 make 3.20, and 10% less is
    // 2.88.
    fill("dis", "25");
    tap("zirList/row:No sugar");
    EXPECT_FALSE(hasKeyboard("dis")) << "the keyboard would hide the apply button";
    writeComment("In a <glass>");
    tap("wakList/row:Dessert");
    EXPECT_EQ(text("kom"), "No sugar, In a <glass>");
    EXPECT_EQ(text("wak"), Lang::textBoxes("walk") + ": Dessert");
    EXPECT_EQ(text("total"), "2,88 EUR");
    screenshot("editor");
    resize(1280, 800);
    screenshot("editor-tablet");
    tap("add");

    EXPECT_EQ(currentView(), "GroupsView");
    EXPECT_EQ(linesOf(app), "2 Espresso [No sugar, In a <glass>, course 3]");
    // The course is kept on the line but is not part of the kitchen's entry.
    EXPECT_EQ(pendingOf(app), "2 Espresso [No sugar, In a <glass>]");
    EXPECT_EQ(line().discount, 10);
    EXPECT_EQ(line().price, 2.88);
}

TEST_F(LineEditor, TheNextLineFindsTheKeptFormAsAFreshOneWouldShowIt)
{
    openTabbedSet();
    add(Espresso);
    add(Lager);
    // Row 1 is the Espresso, as the Lager was added after it. Every field is changed and then left
    // by going back, so whatever shows up later on the Lager was carried over.
    edit(1);
    const QQuickItem *form = &item("ListItem_ArticleDetails");
    const QQuickItem *course = &item("wakList/row:Dessert");
    tap("qty_plus");
    fill("dis", "5");
    tap("zirList/row:No sugar");
    tap("wakList/row:Dessert");
    tap("btn_back");

    edit(0);
    EXPECT_EQ(&item("ListItem_ArticleDetails"), form) << "made anew";
    EXPECT_EQ(&item("wakList/row:Dessert"), course) << "its rows made anew";
    EXPECT_EQ(text("art"), "Lager");
    EXPECT_EQ(text("qty"), "1,0");
    EXPECT_EQ(text("dis"), "");
    EXPECT_EQ(text("kom"), "");
    EXPECT_EQ(text("wak"), "");
    // Lager does not offer this comment, so the rows of the Espresso have to be gone even though
    // the list itself was kept.
    EXPECT_FALSE(names("zirList").contains("row:No sugar"));
    EXPECT_FALSE(property("wakList/row:Dessert", "chosen").toBool());
    EXPECT_FALSE(hasKeyboard("dis"));
    screenshot("editor-kept");
    tap("add");
    EXPECT_EQ(linesOf(app), "1 Lager, 1 Espresso");
}

TEST_F(LineEditor, TheKeptFormShowsTheCommentsFromTheirTopAgain)
{
    editNewLine(Espresso);
    // Eight comments make the list long enough to scroll; the assertion below makes sure that it
    // has really left its top.
    for (const char *comment : {"Cup", "Saucer", "Spoon", "Glass", "Tray", "Lid", "Straw", "Napkin"})
        writeComment(comment);
    tap("add");
    edit(0);
    QMetaObject::invokeMethod(&item("zirList"), "positionViewAtEnd");
    ASSERT_FALSE(property("zirList", "atYBeginning").toBool());
    tap("btn_back");

    edit(0);
    EXPECT_TRUE(property("zirList", "atYBeginning").toBool());
}

TEST_F(LineEditor, AnAmountThatCannotBeReadIsMarkedOnTheRowAndInTheEditor)
{
    standIn.misbehave({.fault = Fault::UnreadablePrices, .type = "Articles"}); // Espresso's is "12,50"
    openTabbedSet();
    add(Espresso);
    EXPECT_EQ(text("ordList/line:0/price"), "?");
    screenshot("articles-unreadable");

    edit(0);
    EXPECT_EQ(text("total"), "?");
    screenshot("editor-unreadable");
    // Another quantity must not turn the unknown price into an amount.
    tap("qty_plus");
    EXPECT_EQ(text("total"), "?") << "the price is still unknown";
}

TEST_F(LineEditor, TheQuantityStepsFromItsFirstDecimalAndStopsAtEachButtonsFloor)
{
    editNewLine(Lager);
    // A step first cuts the quantity to one decimal: 2,75 becomes 2,7 and then 3,7, not 3,75 or
    // 3,8. The whole step down does nothing where it would go below 1, so 1,5 stays, and the small
    // step stops at 0,1. A quantity that is not moved keeps the form in which it was typed, "1"
    // and not "1,0".
    const struct {
        QString typed;
        QString button;
        QString shown;
    } cases[] = {
        {"1", "qty_minus", "1"},       {"1,5", "qty_minus", "1,5"},     {"2", "qty_minus", "1,0"},
        {"1", "qty_minus_dec", "0,9"}, {"0,2", "qty_minus_dec", "0,1"}, {"0,1", "qty_minus_dec", "0,1"},
        {"2,75", "qty_plus", "3,7"},   {"0,7", "qty_plus_dec", "0,8"},
    };
    for (const auto &[typed, button, shown] : cases) {
        fill("qty", typed);
        tap(button);
        EXPECT_EQ(text("qty"), shown) << (typed + ' ' + button).toStdString();
    }
}

TEST_F(LineEditor, APointTypedOnTheKeysMarksTheDecimalsAndTheFieldShowsWhatIsApplied)
{
    editNewLine(Lager);
    tap("qty");
    type("2.675");
    // Moving to the next field ends the typing, and the point is then shown as a comma. The
    // quantity keeps three decimals, while the discount is rounded to one, from 7.25 to 7,3.
    tap("dis");
    EXPECT_EQ(text("qty"), "2,675");
    type("7.25");
    pressEnter();
    EXPECT_EQ(text("dis"), "7,3");
    tap("add");

    EXPECT_EQ(pendingOf(app), "2.675 Lager");
    EXPECT_EQ(line().discount, 7.3);
}

TEST_F(LineEditor, ASecondApplySendsTheKitchenNothingAgain)
{
    editStoredLine();
    fill("qty", "4");
    tap("add");
    edit(0);
    tap("add");

    // The kitchen already has 2, so 4 leaves 2 to send. A second "add" that counted from the
    // stored quantity again would make it 4.
    EXPECT_EQ(pendingOf(app), "2 Cappuccino");
}

TEST_F(LineEditor, UntouchedFieldsKeepTheirExactValuesAndATypedZeroRemovesTheDiscount)
{
    editNewLine(Lager, demo::Waiter);
    tap("btn_back");
    // Set past the editor, because its field could not produce this discount: it has two decimals
    // and lies above the waiter's 10%. Applying without touching the fields must neither round nor
    // lower it.
    line().qty = 0.25;
    line().discount = 12.25;

    edit(0);
    tap("add");
    EXPECT_EQ(line().qty, 0.25);
    EXPECT_EQ(line().discount, 12.25);

    edit(0);
    fill("dis", "00");
    EXPECT_EQ(text("dis"), "");
    tap("add");
    EXPECT_EQ(line().discount, 0);
}

TEST_F(LineEditor, WithoutTheRightsAStoredLineIsNeitherDiscountedNorLowered)
{
    // The right is taken away before the waiter's session opens.
    standIn.venue().setPermission(demo::Waiter.id, "USER_max_discount", 0);
    editStoredLine(demo::Waiter);
    EXPECT_FALSE(isEnabled("dis"));
    EXPECT_EQ(property("dis", "icon"), "lock") << "a field that the waiter may not change says so";
    screenshot("editor-locked");

    // The editor lets the quantity go down to 1,9; the refusal comes with "add" and leaves both
    // the line and the kitchen as they were.
    tap("qty_minus_dec");
    tap("add");

    EXPECT_EQ(dialogTitle(), Lang::alerts("TABLE_article_remove_affects_bon.title"));
    EXPECT_EQ(line().qty, 2);
    EXPECT_EQ(pendingOf(app), "");
}

TEST_F(LineEditor, ASecondTapTakesACommentOrTheCourseOffAndAnEmptyCommentIsIgnored)
{
    editNewLine(Espresso);
    // Starts with the same words as the offered comment. Taking "No sugar" off later must match
    // the whole comment and leave this one alone.
    writeComment("No sugar at all");
    tap("row:No sugar");
    tap("row:Dessert");
    tap("add");

    edit(0);
    writeComment("");
    tap("row:No sugar");
    tap("row:Dessert");
    EXPECT_EQ(text("wak"), "");
    tap("add");

    EXPECT_EQ(linesOf(app), "1 Espresso [No sugar at all]");
}

TEST_F(LineEditor, BackKeepsCommentsOnlyFromTheOrderScreenForLineAndKitchenAlike)
{
    editStoredLine();
    tap("row:Extra hot");
    tap("qty_plus");
    tap("btn_back");
    edit(0);
    // The same once more, now left by the back key instead of the button.
    tap("row:Extra hot");
    pressBack();
    EXPECT_EQ(line().comment.str(), "");
    EXPECT_TRUE(app._BONProcessor.ArticlesChanged.empty());

    tap("btn_order");
    tap("artList/line:0");
    tap("row:Extra hot");
    tap("qty_plus");
    pressBack();
    EXPECT_EQ(line().comment.str(), "Extra hot\n");
    // From the order screen the comment is kept but the added piece is not. The kitchen cannot be
    // told of a comment alone, so the two cappuccinos are taken back and sent again with it.
    EXPECT_EQ(pendingOf(app), "-2 Cappuccino; 2 Cappuccino [Extra hot]");
}

TEST_F(LineEditor, ApplyKeepsTheRegistersMarkupOfAClosedTimeBilledLine)
{
    const QString billed = "<b>Billiards<br><u>60/min\n<i>cue 2, chalk </i></u></b>";
    for (const Value &row : standIn.venue().order(demo::order::Billiards)->rows) {
        if (row["article_id"] == Billiards) {
            row.asRecord().set("invoice_article_status", 2);
            row.asRecord().set("comment", billed);
        }
    }
    openTabbedSet();
    openOrder("S8");
    ASSERT_EQ(line().htmlText.str(), "<b>Billiards<br><u>60min</u></b>\n<i>cue 2, chalk </i>");

    edit(0);
    // The register's tags have to survive the apply as markup, whereas the "<" typed by the waiter
    // must come out as "&lt;".
    writeComment("<5 min");
    tap("add");

    EXPECT_EQ(line().htmlText.str(), "<b>Billiards</b>\n<i><b>Billiards<br><u>60/min </i>"
                                     "\n<i><i>cue 2, chalk </i></u></b> </i>\n<i>&lt;5 min </i>");
}

TEST_F(LineEditor, OfTwoRowsLeftByASplitApplyChangesTheOneThatWasOpened)
{
    editNewLine(Lager);
    fill("qty", "3");
    tap("add");
    choosePrinter();
    // Two of the three beers go to the right one by one, and the one left over is paid. What
    // remains are two rows alike in everything, so only their identity can tell which one was
    // opened.
    for (const char *control :
         {"btn_order", "menu", "ViewMenu/split", "artList/line:0", "split_gt", "split_gt", "pay_left"})
        tap(control);
    tap("ViewMenu/PAY:1");
    awaitView("GroupsView");
    ASSERT_EQ(linesOf(app), "1 Lager, 1 Lager");

    edit(1);
    tap("qty_plus");
    tap("add");

    EXPECT_EQ(linesOf(app), "1 Lager, 2 Lager");
    EXPECT_EQ(pendingOf(app), "1 Lager");
}

TEST_F(LineEditor, AQuantityThatCannotBeCountedIsRefusedAsTypedOrSteppedAndTheKitchenGetsWhatIsPaid)
{
    editNewLine(Lager);
    const QString tooMany = Lang::alerts("quantity_uncountable.text").replace("##MAX##", "1000000000");
    const QString tooFine = Lang::alerts("quantity_too_fine.text");
    // Expects the text left in the field and the refusal beside it; an empty refusal means that
    // none is shown.
    const auto expectRefused = [&](const QString &kept, const QString &refusal) {
        EXPECT_EQ(text("qty"), kept);
        EXPECT_EQ(isShown("qty_refusal") ? text("qty_refusal") : "", refusal) << kept.toStdString();
    };
    // The digit that goes too far is dropped: 10000000000 keeps ten of its eleven digits, and
    // 1,0005 below keeps three decimals.
    fill("qty", "10000000000");
    expectRefused("1000000000", tooMany);
    screenshot("editor-quantity-refused");
    fill("qty", "1,0005");
    expectRefused("1,000", tooFine);
    screenshot("editor-quantity-too-fine");
    fill("qty", "5");
    expectRefused("5", "");
    tap("add");

    add(Croissant);
    edit(0);
    fill("qty", "9500000000");
    expectRefused("950000000", tooMany);
    tap("qty_plus");
    expectRefused("950000001,0", "");
    tap("add");

    add(Cheesecake);
    edit(0);
    // A tenth more is exactly the maximum and is still accepted; from there, either step is
    // refused and the quantity stays.
    fill("qty", "999999999,9");
    tap("qty_plus_dec");
    expectRefused("1000000000,0", "");
    for (const char *step : {"qty_plus_dec", "qty_plus"}) {
        tap(step);
        expectRefused("1000000000,0", tooMany);
    }
    tap("add");
    // Merged, the new piece would make a line that cannot be counted.
    UserFlags::set(UserFlag::articlesMerge, true);
    // Despite the flag, the new piece gets a line of its own on top, which is why the full line is
    // line:1 below.
    add(Cheesecake);
    choosePrinter();
    tap("btn_order");
    tapPlus("artList/line:1");
    EXPECT_EQ(dialogMessage(), tooMany) << "a step by a tap is refused in a box";
    tapDialog();

    // Both cheesecakes go right, where the second cannot join the first.
    for (const char *control : {"menu", "ViewMenu/split", "artList/line:0", "split_qgt"})
        tap(control);
    // One more than the maximum takes both cheesecake lines, so the right side has to show two
    // lines as well.
    type("1000000001");
    tapDialog();
    EXPECT_EQ(texts("art2List/line:*/label"), QStringList({"1.000.000.000× Cheesecake", "1× Cheesecake"}));
    tap("pay_right");
    tap("ViewMenu/PAY2:1");
    awaitView("GroupsView");
    // The two lines together, a sum that no single line may hold.
    EXPECT_EQ(standIn.kitchenQuantity(Cheesecake), 1000000001);
    tap("btn_order");
    tap("checkout");
    tap("ViewMenu/PAY:1");
    awaitView("GroupsView");

    EXPECT_EQ(standIn.kitchenQuantity(Lager), 5);
    EXPECT_EQ(standIn.kitchenQuantity(Croissant), 950000001);
    // One for the cheesecakes paid from the right side and one for the rest of the order.
    EXPECT_EQ(standIn.invoices().size(), 2U);
}

} // namespace
} // namespace qor::test
