/*
 * Follows an edit from the text a waiter types to the entries the kitchen is told. LineFields
 * turns text into numbers and hands them on as LineChanges, where an unset value leaves the line
 * alone; LineEdit puts such changes on a line of the current order and records the matching
 * entries. The tests read the outcome from the line and from pending(), where a negative quantity
 * withdraws what the kitchen had. Popup and Screen round and fall back differently, so many cases
 * name their editor.
 */
#include "OrderingTest.h"

#include "ordering/editor/LineChoices.h"
#include "ordering/editor/LineFields.h"
#include "ordering/flows/Save.h"
#include "ordering/order/LineActions.h"
#include "ordering/order/LineEdit.h"
#include "ordering/order/TypedAmounts.h"

namespace qor::test {
namespace {

using namespace ordering;
using namespace demo::article;

class LineEditing : public OrderingTest {
protected:
    /// Two cappuccinos that the kitchen already has.
    Line storedLine()
    {
        logIn();
        open(demo::table::Waiters);
        return app.OrderArticles[0];
    }
};

TEST_F(LineEditing, AnArticlesAdditionsFollowTheLinksWhenTheyChange)
{
    logIn();
    const Line espresso = add(Espresso);
    const auto names = [&] {
        const Additions additions = additionsFor(app, *espresso); // Modifiers, free, then paid add-ons.
        QStringList found;
        for (const Values *kind : {&additions.modifiers, &additions.freeAddons, &additions.paidAddons})
            for (const Value &link : *kind)
                found.append(link["article_name"].toString());
        return found.join(", ");
    };
    EXPECT_EQ(names(), "To go, Decaf, Glass of water, Cinnamon, Whipped cream, Oat milk, Extra shot");

    // Latest first; an id as text counts, and another article's link does not.
    const auto linked = [](const Value &article_id, const char *name) {
        return Record{
            {"a2a_article_id", article_id}, {"article_name", name}, {"article_type", ArticleType::FreeAddon}};
    };
    // Sugar hangs on the id after Espresso's and has to stay out, while Ice carries Espresso's id
    // as text and has to appear. Ice leads the free add-ons as the latest, yet the modifiers still
    // come before it.
    app.art2art.addItem(linked(Espresso + 1, "Sugar"));
    app.art2art.addItem(linked(QString::number(Espresso), "Ice"));
    EXPECT_EQ(names(), "To go, Decaf, Ice, Glass of water, Cinnamon, Whipped cream, Oat milk, Extra shot");

    app.art2art.assign({});
    EXPECT_EQ(names(), "");
}

TEST_F(LineEditing, OneApplyOfEverythingReplacesTheStoredForm)
{
    // The kitchen has the two cappuccinos in plain form, so a new form cannot be told as a
    // difference of one piece: the plain two are withdrawn and three are ordered with their
    // additions. Comment, add-on and fields must share that one pair of entries.
    LineEdit edit(app, storedLine(), Editor::Popup);
    edit.addComment("<5 min");
    edit.addAddon(AddonKind::Paid, link(ExtraShot));
    edit.apply({.qty = 3, .modifier = link(Decaf), .course = app.walks.at(0)});

    EXPECT_EQ(pending(), "-2 Cappuccino; 3 Cappuccino [<5 min, & Decaf, + Extra shot, course 1]");
    // Without escaping, the less-than sign of the comment would open a tag. The course is in the
    // kitchen's entry but not in this text.
    EXPECT_EQ(edit.line().htmlText.str(), "<b>Cappuccino</b>\n<b id='modif'>& Decaf</b>\n<i>&lt;5 min "
                                          "</i>\n<b id='paid_addon'>+ Extra shot</b>");
}

TEST_F(LineEditing, ASecondApplySendsNothingAgain)
{
    const Line line = storedLine();
    // Going from the stored 2 to 4 leaves 2 to tell. The second editor starts from the changed
    // line, so its 4 is a difference of 0, and the course reaches the line without an entry. The
    // price is for four: 4 × 2.40 = 9.60.
    LineEdit(app, line, Editor::Screen).apply({.qty = 4});
    LineEdit(app, line, Editor::Screen).apply({.qty = 4, .course = app.walks.at(0)});

    EXPECT_EQ(pending(), "2 Cappuccino");
    EXPECT_EQ(line->walk_id, 1);
    EXPECT_EQ(line->price, 9.6);
}

TEST_F(LineEditing, FieldsThatAreUntouchedEmptyOrNotTheWaitersStay)
{
    standIn.venue().setPermission(demo::Waiter.id, "USER_max_discount", 0);
    logInAsWaiter();
    const Line line = add(Lager);
    // Both values have more decimals than a popup field shows. Writing the shown text back would
    // make them 1.23 and 12.3, which the exact comparisons below would notice.
    line->priced = 1.234;
    line->discount = 12.25;

    LineEdit(app, line, Editor::Popup).apply({.qty = 0, .unitPrice = 1, .discount = 5});

    EXPECT_EQ(line->qty, 1);
    EXPECT_EQ(line->priced, 1.234);
    EXPECT_EQ(line->discount, 12.25);
}

TEST_F(LineEditing, AFieldThatTheWaiterLeavesShowsTheValueThatApplyTakes)
{
    logInAsWaiter(); // discounts up to 10 %
    const Article line{.qty = 2, .priced = 3.5, .discount = 0, .allow_rabat = 1};
    using Field = NumberField LineFields::*;
    using Change = std::optional<double> LineChanges::*;
    // Pointers to members let one loop cover different fields: one picks the input, the other the
    // change that must come out of it. An empty result means no change, which is not the same as a
    // change to 0.
    const struct {
        Editor editor;
        Field field;
        Change change;
        QString typed;
        QString shown;
        std::optional<double> applied;
    } cases[] = {
        {Editor::Popup, &LineFields::qty, &LineChanges::qty, "1.5", "1,5", 1.5},
        {Editor::Popup, &LineFields::qty, &LineChanges::qty, "2,675", "2,7", 2.7},
        {Editor::Popup, &LineFields::qty, &LineChanges::qty, "0,001", "2,0", {}},
        {Editor::Popup, &LineFields::qty, &LineChanges::qty, "1.234,5", "2,0", {}},
        {Editor::Popup, &LineFields::price, &LineChanges::unitPrice, "1.005", "1,01", 1.01},
        {Editor::Popup, &LineFields::price, &LineChanges::unitPrice, "1,234.5", "3,50", {}},
        {Editor::Popup, &LineFields::discount, &LineChanges::discount, "7.25", "7,3", 7.3},
        {Editor::Popup, &LineFields::discount, &LineChanges::discount, "150", "10,0", 10},
        {Editor::Popup, &LineFields::discount, &LineChanges::discount, "abc", "0,0", 0},
        {Editor::Popup, &LineFields::discount, &LineChanges::discount, "", "", {}},
        {Editor::Screen, &LineFields::qty, &LineChanges::qty, "0.001", "0,001", 0.001},
        {Editor::Screen, &LineFields::qty, &LineChanges::qty, "3", "3,0", 3},
        {Editor::Screen, &LineFields::discount, &LineChanges::discount, "2.25", "2,3", 2.3},
        {Editor::Screen, &LineFields::discount, &LineChanges::discount, "-5", "", {}}, // as it was
    };
    // The popup keeps one decimal of a quantity: 2,675 becomes 2,7, while 0,001 becomes 0 and
    // falls back to the line's 2,0. The screen keeps thousandths and takes 0.001. Point and comma
    // both work as the decimal sign, but a text with both is no number. 1.005 is held in binary as
    // slightly less, so plain rounding would give 1,00 instead of 1,01. A discount of 150 is cut
    // to this waiter's 10.
    for (const auto &[editor, field, change, typed, shown, applied] : cases) {
        SCOPED_TRACE(typed.toStdString());
        LineFields fields(line, editor);
        (fields.*field).text = typed;
        // Settling rewrites the text as the value that will be taken, so it has to come before the
        // comparisons; until then the field still holds what was typed.
        fields.settle();
        EXPECT_EQ((fields.*field).text, shown);
        EXPECT_EQ(fields.changes().*change, applied);
    }

    // An emptied discount keeps the line's own in the popup, and removes it on the screen.
    const Article discounted{.qty = 1, .priced = 2, .discount = 5, .allow_rabat = 1};
    // The popup's unset change leaves the 5 alone, whereas the screen's 0.0 is a real change that
    // writes a discount of nothing.
    for (const auto &[editor, shown, applied] : {std::tuple{Editor::Popup, "5,0", std::optional<double>()},
                                                 std::tuple{Editor::Screen, "", std::optional(0.0)}}) {
        LineFields fields(discounted, editor);
        fields.discount.text.clear();
        fields.settle();
        EXPECT_EQ(fields.discount.text, QString(shown));
        EXPECT_EQ(fields.changes().discount, applied);
    }
}

TEST_F(LineEditing, ANumberThatCannotBeCountedIsRefusedAndTheFieldKeepsItsLast)
{
    logIn();
    const Article line{.qty = 2, .priced = 3.5};
    using Field = NumberField LineFields::*;
    // The bound applies to the rounded value and to its size, whatever the sign. With the popup's
    // one decimal, 1000000000,04 comes down to the bound and fits, while ,05 goes up to ,1 and is
    // refused.
    const struct {
        Editor editor;
        Field field;
        QString typed;
        bool taken;
    } cases[] = {
        {Editor::Popup, &LineFields::qty, "1000000000,04", true}, // read as ,0
        {Editor::Popup, &LineFields::qty, "1000000000,05", false}, // read as ,1
        {Editor::Popup, &LineFields::qty, "-1000000001", false},
        {Editor::Popup, &LineFields::qty, "1" + QString(400, u'0'), false}, // read as infinity
        {Editor::Popup, &LineFields::qty, "12345678901234567,8 pieces", true}, // no number, passed over
        {Editor::Screen, &LineFields::qty, "999999999,999", true},
        {Editor::Screen, &LineFields::qty, "1000000000,001", false},
        // Where a number no longer holds every thousandth, it would be taken as ,002.
        {Editor::Screen, &LineFields::qty, "9000000000000,001", false},
        {Editor::Screen, &LineFields::qty, "0,125", true},
        // The kitchen is told thousandths, so it would be told 1.
        {Editor::Screen, &LineFields::qty, "1,0005", false},
        {Editor::Screen, &LineFields::qty, "1,00049", false}, // read as 1,0005
        {Editor::Popup, &LineFields::qty, "1,0005", true}, // read as 1,0, as the popup shows once left
        {Editor::Popup, &LineFields::price, "1000000000000", true},
        {Editor::Popup, &LineFields::price, "1000000000000,01", false},
        // Where a number no longer holds every cent, it would be taken as ,94.
        {Editor::Popup, &LineFields::price, "80000000000000,93", false},
        {Editor::Popup, &LineFields::discount, "1" + QString(400, u'0'), true}, // held to the limit
    };
    for (const auto &[editor, field, typed, taken] : cases) {
        SCOPED_TRACE(typed.toStdString());
        LineFields fields(line, editor);
        NumberField &number = fields.*field;
        const QString before = number.text;
        EXPECT_EQ(number.type(typed), taken);
        EXPECT_EQ(number.text, taken ? typed : before);
        EXPECT_EQ(number.refusal().isEmpty(), taken);
    }

    for (const Editor editor : {Editor::Popup, Editor::Screen}) {
        LineFields fields(line, editor);
        // Steps obey the same bound as typing. The first 0,1 reaches it exactly and the second is
        // refused. The step of 1 counts from the kept 1000000000, not from the refused number, so
        // its refusal names 1000000001. The step down is taken and clears the refusal.
        fields.qty.type("999999999,9");
        fields.stepQuantity(0.1);
        EXPECT_EQ(fields.qty.text, "1000000000,0");
        fields.stepQuantity(0.1);
        EXPECT_EQ(fields.qty.text, "1000000000,0");
        EXPECT_EQ(fields.qty.refusal(), quantityRefusal(1000000000.1));
        fields.stepQuantity(1);
        EXPECT_EQ(fields.qty.refusal(), quantityRefusal(1000000001));
        fields.stepQuantity(-1);
        EXPECT_EQ(fields.qty.text, "999999999,0");
        EXPECT_EQ(fields.qty.refusal(), "");
    }
}

TEST_F(LineEditing, AQuantityCorrectedFromTheLargestCountableIsWhatTheKitchenIsTold)
{
    // The kitchen's entry is the difference from what it had: of pieces held too coarsely for thousandths,
    // 1.3 less the largest, plus the largest, would tell it 1.301.
    logIn();
    const double largest = largestCountableQuantity();
    const Line line = add(Lager);
    LineEdit(app, line, Editor::Screen).apply({.qty = largest});
    LineEdit(app, line, Editor::Screen).apply({.qty = 1.3});
    EXPECT_EQ(lines(), "1.3 Lager");
    EXPECT_EQ(pending(), "1.3 Lager") << "the kitchen is told what is ordered";
}

TEST_F(LineEditing, AFieldMarksTheRegistersNumberThatItCouldNotTake)
{
    logIn();
    const struct {
        double qty;
        double priced;
        const char *shownQty;
        const char *shownPrice;
    } cases[] = {
        {1e300, 1e308, "?", "?"},
        {numbers::NaN, 6e11, "?", "600000000000,00"},
        {1e9, 1000000000000.01, "1000000000,0", "?"},
        {1000000000.5, 1e12, "?", "1000000000000,00"},
    };
    for (const auto &[qty, priced, shownQty, shownPrice] : cases) {
        SCOPED_TRACE(shownQty + std::string(" ") + shownPrice);
        for (const Editor editor : {Editor::Popup, Editor::Screen}) {
            // A number that is out of bounds, or is none, shows as a question mark without hiding
            // its neighbour: 6e11 is still shown beside NaN. The mark must not be read back as a
            // change.
            const LineFields fields(Article{.qty = qty, .priced = priced}, editor);
            EXPECT_EQ(fields.qty.text, shownQty);
            EXPECT_EQ(fields.price.text, shownPrice);
            EXPECT_EQ(fields.changes().qty, std::nullopt) << "the line keeps what it has";
            EXPECT_EQ(fields.changes().unitPrice, std::nullopt);
        }
    }
}

TEST_F(LineEditing, AnEditorHandedWhatCannotBeCountedLeavesLineAndKitchenAsTheyWere)
{
    logIn();
    const Line line = add(Lager);
    // These numbers go to apply directly, with no field before it to refuse them, so apply needs a
    // check of its own. NaN compares false with every bound, so a check that merely asks whether a
    // number is too large would let it through.
    for (const double uncountable : {1e14, -1e14, std::numeric_limits<double>::infinity(), numbers::NaN})
        LineEdit(app, line, Editor::Popup).apply({.qty = uncountable, .unitPrice = uncountable});

    EXPECT_EQ(line->qty, 1);
    EXPECT_EQ(line->priced, 3.5);
    EXPECT_EQ(pending(), "1 Lager");
}

TEST_F(LineEditing, CancelTakesAddonsBackAndKeepsOrDropsComments)
{
    const Line line = storedLine();
    const auto editAndCancel = [&](LineEdit::Comments comments) {
        LineEdit edit(app, line, Editor::Popup);
        edit.addAddon(AddonKind::Free, link(Cinnamon));
        edit.addComment("No ice");
        edit.addComment("ice");
        // Removal has to match a whole comment: "No ice" contains "ice" and must survive.
        edit.removeComments({"ice"});
        edit.cancel(comments);
    };

    // Taking back comes first because it leaves the line as it was for the second round. The
    // cinnamon is gone after both rounds, but a kept comment is a new form, so the two plain
    // cappuccinos are withdrawn and ordered again with it.
    editAndCancel(LineEdit::Comments::TakeBack);
    EXPECT_TRUE(app._BONProcessor.ArticlesChanged.empty());
    EXPECT_EQ(line->comment.str(), "");

    editAndCancel(LineEdit::Comments::Keep);
    EXPECT_EQ(pending(), "-2 Cappuccino; 2 Cappuccino [No ice]");
    EXPECT_EQ(line->htmlText.str(), "<b>Cappuccino</b>\n<i>No ice </i>");
}

TEST_F(LineEditing, ALateSaveUnderAnOpenEditorDoesNotBringSentEntriesBack)
{
    logIn();
    LineEdit ofSentLine(app, add(Lager), Editor::Popup);
    standIn.misbehave({Fault::Hold});
    const Subscription saving = save(app, SaveTarget(app.OrderDetails), {});
    tapTheWaitAway();
    LineEdit ofNewLine(app, add(Espresso), Editor::Popup);
    ofNewLine.addAddon(AddonKind::Paid, link(ExtraShot));

    // The reply arrives while both editors are open. The cancel may take back its own extra shot
    // but not revive the lager's entry, and the apply must not write to a line that has left the
    // order. Either slip would show as a Lager below.
    standIn.release();
    awaitEvent("SavePosition.COMPLETE");
    ofNewLine.cancel(LineEdit::Comments::Keep);
    ofSentLine.apply({.qty = 5});

    EXPECT_EQ(lines(), "1 Espresso");
    EXPECT_EQ(pending(), "1 Espresso");
}

} // namespace
} // namespace qor::test
