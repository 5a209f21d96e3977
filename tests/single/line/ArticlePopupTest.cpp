#include "single/main/MainScreenTest.h"

#include "fixtures/OrderTexts.h"
#include "services/language/Lang.h"
#include "standin/register/Paper.h"

#include <QQuickItem>

namespace qor::test {
namespace {

using namespace demo::article;

class LinePopup : public MainScreenTest {
protected:
    void editNewLine(int articleId, const demo::User &user = demo::Manager)
    {
        openSingleSet(user);
        longPress(tile(articleId));
    }

    /// Two cappuccinos that the kitchen already has.
    void editStoredLine(const demo::User &user = demo::Manager)
    {
        openSingleSet(user);
        openStoredOrder(demo::order::Waiters);
        tap(row(0));
        tap("btn_edit");
    }

    void pick(const QString &section, const QString &name)
    {
        tap(section);
        tap("ArticlePopup/row:" + name);
    }

    bool isSelected(const QString &name) { return property("ArticlePopup/row:" + name, "selected").toBool(); }
    Article &line() { return *app.OrderArticles[0]; }

    /// Saves the order, and gives the rows of its kitchen ticket.
    QString ticket()
    {
        tap("btn_save");
        EXPECT_TRUE(appears("pos_tables_orders"));
        tap("btn_save");
        EXPECT_TRUE(appears("MainView"));
        if (standIn.tickets().empty())
            return {};
        const QString paper = standin::ticketText(standIn.venue(), standIn.tickets().back());
        return paper.section('\n', 2).simplified();
    }
};

TEST_F(LinePopup, ANewLineReachesTheKitchenOnceWithAllItsEdits)
{
    editNewLine(Espresso);
    tap("btn_plus");
    EXPECT_EQ(text("txt_article"), "1 x Espresso");
    screenshot("line-basic");
    pick("btn_comment", "No sugar");
    screenshot("line-comments");
    pick("btn_modificator", "Decaf");
    screenshot("line-modifier");
    pick("btn_free_addons", "Cinnamon");
    pick("btn_paid_addons", "Extra shot");
    EXPECT_EQ(text("row:Extra shot/priceLabel"), "0.8");
    EXPECT_EQ(text("txt_total"), "4,00 EUR");
    screenshot("line-paid-addons");
    pick("btn_walk", "Dessert");
    resize(1280, 800);
    screenshot("line-tablet");
    tap("btn_apply");

    EXPECT_EQ(text("pos_total"), "4,00 EUR");
    EXPECT_EQ(ticket(), R"(2 x Espresso Dessert + Decaf + Cinnamon + Extra shot "No sugar")");
}

TEST_F(LinePopup, TheNextLineFindsTheKeptPopupAsAFreshOneWouldShowIt)
{
    editNewLine(Espresso);
    const QQuickItem *form = &item("ArticlePopup");
    fill("inp_qty", "3");
    pick("btn_modificator", "Decaf");
    tap("btn_comment");
    fill("inp_comment", "half a cup");
    tap("btn_cancel");

    tap(row(0));
    tap("btn_edit");
    EXPECT_EQ(&item("ArticlePopup"), form) << "made anew";
    EXPECT_EQ(text("txt_article"), "1 x Espresso");
    EXPECT_EQ(text("inp_qty"), "1,0");
    EXPECT_TRUE(isShown("cnt_basic"));
    EXPECT_FALSE(isShown("cnt_comment"));
    tap("btn_comment");
    EXPECT_EQ(text("inp_comment"), "");
    tap("btn_modificator");
    EXPECT_FALSE(isSelected("Decaf"));
    tap("btn_basic");
    fill("inp_discount", "7");
    item("cnt_basic/amounts").setProperty("contentY", 30); // as if flicked
    tap("btn_cancel");

    longPress(tile(Lager));
    EXPECT_EQ(&item("ArticlePopup"), form);
    EXPECT_EQ(text("txt_article"), "1 x Lager");
    EXPECT_EQ(text("inp_discount"), "");
    EXPECT_EQ(property("cnt_basic/amounts", "contentY").toDouble(), 0);
    EXPECT_FALSE(hasKeyboard("inp_qty"));
    screenshot("line-kept");
    tap("btn_apply");
    EXPECT_EQ(linesOf(app), "1 Lager, 1 Espresso");
}

TEST_F(LinePopup, AnAddonPriceThatCannotBeReadIsMarked)
{
    for (const Value &link : standIn.venue().art2art) {
        if (link["article_id"] == ExtraShot)
            link.asRecord().set("price_bruto", numbers::NaN);
    }
    editNewLine(Espresso);
    pick("btn_paid_addons", "Extra shot");
    EXPECT_EQ(text("row:Extra shot/priceLabel"), "?");
    EXPECT_EQ(text("row:Oat milk/priceLabel"), "0.5") << "the others as the register wrote them";
    EXPECT_EQ(text("txt_total"), "?");
}

TEST_F(LinePopup, AQuantityOrPriceThatCannotBeCountedIsRefusedAsTypedAndTheKitchenGetsWhatIsOrdered)
{
    editNewLine(Lager);
    const QString tooMany = Lang::alerts("quantity_uncountable.text").replace("##MAX##", "1000000000");
    const QString tooDear = Lang::alerts("price_uncountable.text").replace("##MAX##", "1000000000000");
    const auto expectRefused = [&](const QString &field, const QString &kept, const QString &refusal) {
        EXPECT_EQ(text(field), kept) << field.toStdString();
        EXPECT_EQ(isShown(field + "/error") ? text(field + "/error") : "", refusal) << field.toStdString();
    };

    fill("inp_qty", "10000000000");
    expectRefused("inp_qty", "1000000000", tooMany);
    screenshot("line-quantity-refused");
    fill("inp_qty", "5");
    expectRefused("inp_qty", "5", "");
    fill("inp_price", "10000000000000");
    expectRefused("inp_price", "1000000000000", tooDear);
    screenshot("line-price-refused");
    fill("inp_price", "3,500000000000001");
    expectRefused("inp_price", "3,500000000000001", "");
    tap("btn_apply");

    longPress(tile(Croissant));
    fill("inp_qty", "9500000000");
    expectRefused("inp_qty", "950000000", tooMany);
    tap("btn_plus");
    expectRefused("inp_qty", "950000001,0", "");
    tap("btn_apply");

    longPress(tile(Cheesecake));
    fill("inp_qty", "1000000000");
    tap("btn_plus");
    expectRefused("inp_qty", "1000000000", tooMany);
    tap("btn_apply");
    tap("btn_delete");

    EXPECT_EQ(linesOf(app), "950000001 Croissant, 5 Lager");
    EXPECT_EQ(pendingOf(app), "950000001 Croissant; 5 Lager");
    ticket();
    for (const Value &line : standIn.last("SavePosition")["articles"].items())
        EXPECT_EQ(standIn.kitchenQuantity(line["article_id"].toId()), line["qty"].toNumber());
    EXPECT_EQ(standIn.kitchenQuantity(Cheesecake), 0);
}

TEST_F(LinePopup, ALineThatTheKitchenHasIsCancelledAndOrderedAnew)
{
    editStoredLine();
    pick("btn_paid_addons", "Oat milk");
    tap("btn_apply");

    EXPECT_EQ(ticket(), "-2 x Cappuccino CANCEL 2 x Cappuccino + Oat milk");
}

TEST_F(LinePopup, MorePiecesOfAStoredLineAreSentAlone)
{
    editStoredLine();
    fill("inp_qty", "5");
    doubleTap("btn_apply");

    EXPECT_EQ(ticket(), "3 x Cappuccino");
}

TEST_F(LinePopup, FieldsThatWereNotChangedLeaveTheExactValues)
{
    editNewLine(Lager);
    tap("btn_cancel");
    line().qty = 0.25;
    line().priced = 1.234;
    line().discount = 12.25;
    tap("btn_edit");
    EXPECT_EQ(text("inp_qty"), "0,3");
    EXPECT_EQ(text("inp_price"), "1,23");

    tap("btn_apply");

    EXPECT_EQ(line().qty, 0.25);
    EXPECT_EQ(line().priced, 1.234);
    EXPECT_EQ(line().discount, 12.25);
}

TEST_F(LinePopup, ATypedDiscountIsHeldToTheWaitersLimitAndOnlyAZeroRemovesIt)
{
    editNewLine(Lager, demo::Waiter);
    const struct {
        QString typed;
        QString total;
    } steps[] = {{"150", "3,15 EUR"}, {"", "3,15 EUR"}, {"0", "3,50 EUR"}, {"-5", "3,50 EUR"}};

    for (const auto &[typed, total] : steps) {
        SCOPED_TRACE(typed.toStdString());
        fill("inp_discount", typed);
        EXPECT_EQ(text("inp_total_with_discount"), total);
        tap("btn_apply");
        EXPECT_EQ(text("pos_total"), total);
        tap("btn_edit");
    }
}

TEST_F(LinePopup, TheDiscountsUnitStandsOnlyBesideATypedValue)
{
    editNewLine(Lager);
    EXPECT_FALSE(isShown("inp_discount/unit"));
    fill("inp_discount", "5");
    EXPECT_TRUE(isShown("inp_discount/unit"));
    fill("inp_discount", "");
    EXPECT_FALSE(isShown("inp_discount/unit"));
}

TEST_F(LinePopup, ANumberIsTypedOverAndTheQuantityNeverStepsToZero)
{
    editNewLine(Lager);
    tap("btn_minus");
    EXPECT_EQ(text("inp_qty"), "1,0");

    tap("inp_qty");
    type("1,5");
    pressEnter();
    EXPECT_FALSE(hasKeyboard("inp_qty"));
    tap("btn_minus");
    tap("inp_price");
    type("5");
    tapBackdrop();
    tap("btn_apply");

    EXPECT_EQ(linesOf(app), "0.5 Lager");
    EXPECT_EQ(text("pos_total"), "2,50 EUR");
}

TEST_F(LinePopup, APointTypedOnTheKeysMarksTheDecimalsAndTheFieldShowsWhatIsApplied)
{
    editNewLine(Lager);
    tap("inp_qty");
    type("1.5");
    tap("inp_price");
    EXPECT_EQ(text("inp_qty"), "1,5");
    type("1.005");
    pressEnter();
    EXPECT_EQ(text("inp_price"), "1,01");
    tap("btn_apply");

    EXPECT_EQ(pendingOf(app), "1.5 Lager");
    EXPECT_EQ(line().priced, 1.01);
}

TEST_F(LinePopup, WithoutTheRightsAStoredLineIsNeitherRepricedNorLowered)
{
    standIn.venue().setPermission(demo::Waiter.id, "USER_max_discount", 0);
    editStoredLine(demo::Waiter);
    EXPECT_FALSE(isEnabled("inp_price") || isEnabled("inp_discount"));
    screenshot("line-locked");

    tap("btn_minus");
    tap("btn_apply");

    EXPECT_EQ(dialogTitle(), Lang::alerts("TABLE_article_remove_affects_bon.title"));
    EXPECT_EQ(line().qty, 2);
    EXPECT_EQ(pendingOf(app), "");
}

TEST_F(LinePopup, CancelTakesAddonsBackAndKeepsCommentsForRowAndKitchenAlike)
{
    editStoredLine();
    tap("btn_plus");
    pick("btn_paid_addons", "Extra shot");
    pick("btn_modificator", "To go");
    pick("btn_comment", "Extra hot");
    tap("btn_cancel");

    EXPECT_EQ(labelsIn(row(0)).join(' ').simplified(), "2 Cappuccino 4,80 Extra hot");
    EXPECT_EQ(ticket(), R"(-2 x Cappuccino CANCEL 2 x Cappuccino "Extra hot")");
}

TEST_F(LinePopup, AnOwnCommentNeedsTwoLettersAndIsClearedAlone)
{
    editNewLine(Espresso);
    pick("btn_comment", "No sugar");
    fill("inp_comment", " x ");
    pressEnter();
    EXPECT_EQ(property("inp_comment", "error"), "2 characters minimum");
    screenshot("line-comment-error");

    fill("inp_comment", " sugar ");
    pressEnter();
    EXPECT_EQ(pendingOf(app), "1 Espresso [No sugar, sugar]");
    tap("btn_basic");
    tap("btn_comment");
    EXPECT_EQ(text("inp_comment"), "sugar");
    EXPECT_TRUE(isSelected("No sugar"));

    tap("clearButton");
    EXPECT_EQ(text("inp_comment"), "");
    EXPECT_EQ(pendingOf(app), "1 Espresso [No sugar]");
}

TEST_F(LinePopup, ApplyEntersACommentThatWasTypedAndNotEnteredOnce)
{
    editNewLine(Espresso);
    tap("btn_comment");
    fill("inp_comment", " x");
    tap("btn_apply");
    EXPECT_EQ(property("inp_comment", "error"), "2 characters minimum");

    fill("inp_comment", "no nuts - allergy");
    tap("btn_basic");
    tap("btn_comment");
    EXPECT_EQ(text("inp_comment"), "no nuts - allergy");
    tap("btn_basic");
    tap("btn_plus");
    tap("btn_apply");
    EXPECT_EQ(pendingOf(app), "2 Espresso [no nuts - allergy]");

    tap("btn_edit");
    tap("btn_comment");
    tap("inp_comment");
    type(" ");
    tap("btn_apply");
    EXPECT_EQ(ticket(), R"(2 x Espresso "no nuts - allergy")");
}

TEST_F(LinePopup, ASingleChoiceIsClearedByASecondTapOrBelowTheRowsAndForgottenWithItsSection)
{
    openSingleSet();
    openStoredOrder(demo::order::Managers);
    tap(row(1));
    tap("btn_edit");

    pick("btn_modificator", "Well done");
    EXPECT_FALSE(isSelected("Medium rare"));
    tapPoint(bounds("list_mods").center());
    EXPECT_FALSE(isSelected("Well done"));
    tap("btn_modificator");
    EXPECT_TRUE(isSelected("Medium rare"));
    tap("row:Medium rare");
    pick("btn_paid_addons", "Bacon");
    tap("btn_apply");

    EXPECT_EQ(linesOf(app), "2 Lager, 1 Lipa burger [+ Ketchup]");
}

TEST_F(LinePopup, ACommentOfBothArticleAndGroupIsListedOnceAndAnEmptyListSaysSo)
{
    standIn.venue().comments.addItem(
        Record{{"article_comment", "Pint"}, {"article_id", Lager}, {"article_group_id", demo::group::Beer}});
    editNewLine(Lager);

    tap("btn_comment");
    EXPECT_EQ(texts("list_comments/row:Pint").size(), 1);
    tap("btn_free_addons");
    EXPECT_TRUE(labelsIn("list_free_addons").contains(Lang::labels("line_free_addons_none")));
    screenshot("line-empty");
}

} // namespace
} // namespace qor::test
