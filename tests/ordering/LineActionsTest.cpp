/*
 * Exercises adding, merging, editing, lowering and discounting order lines. Each test logs in
 * first, as the login decides which rights and discount limit apply. Many then compare the lines
 * on the order with the pending changes, since an action has to keep both in step. A refusal shows
 * up as a dialog, which is answered before the test goes on.
 */
#include "OrderingTest.h"

#include "model/state/UserFlags.h"
#include "ordering/order/LineActions.h"
#include "ordering/order/LineEdit.h"
#include "ordering/order/Totals.h"
#include "ordering/order/TypedAmounts.h"
#include "services/language/Lang.h"

namespace qor::test {
namespace {

using namespace ordering;
using namespace demo::article;

using LineActions = OrderingTest;

TEST_F(LineActions, APaidAddonCountsOnceAndTakesNoDiscount)
{
    logIn();
    LineEdit edit(app, add(Lager), Editor::Popup);
    edit.addAddon(AddonKind::Paid, link(Bacon));
    // Two lagers at 3.5 less 10 percent make 6.3, and the addon brings 1.2 once and in full, hence
    // 7.5.
    edit.apply({.qty = 2, .discount = 10});

    EXPECT_EQ(CalculateTotal(app), 7.5);
    EXPECT_EQ(app.OrderDetails.price, Text("7.5"));
}

TEST_F(LineActions, AMergedTapGrowsTheLinesOwnEntry)
{
    logIn();
    UserFlags::set(UserFlag::articlesMerge, true);
    const Record lager = findArticle(app, Lager).asRecord();
    const Line line = addOrMergeLine(app, lager);
    line->discount = 20;
    addOrMergeLine(app, lager);
    EXPECT_EQ(line->price, 7) << "a merged tap drops the discount";

    LineEdit edit(app, line, Editor::Screen);
    // The comment makes this line differ from a plain lager, so the next tap starts a new line.
    // The pending entry for the two pieces takes on the comment too.
    edit.addComment("Cold");
    edit.apply({});
    addOrMergeLine(app, lager);

    EXPECT_EQ(lines(), "1 Lager, 2 Lager [Cold]");
    EXPECT_EQ(pending(), "1 Lager; 2 Lager [Cold]");
}

TEST_F(LineActions, APieceMoreThanALineCanCountIsRefusedOrGoesToALineOfItsOwn)
{
    logIn();
    UserFlags::set(UserFlag::articlesMerge, true);
    const Record lager = findArticle(app, Lager).asRecord();
    addLine(app, lager);
    const Line line = addLine(app, lager);
    LineEdit(app, line, Editor::Screen).apply({.qty = largestCountableQuantity()});

    increaseLine(app, line);
    ASSERT_EQ(dialogTitle(), Lang::alerts("quantity_uncountable.title"));
    EXPECT_EQ(dialog()->message(), quantityRefusal(1e9 + 1));
    answerDialog();
    addOrMergeLine(app, lager);

    EXPECT_EQ(lines(), "1 Lager, 1000000000 Lager, 1 Lager") << "nor does an older equal line take it";
    // The limit holds for a line, not for the pending entry, which sums all three lines: 1 +
    // 1000000000 + 1.
    EXPECT_EQ(pending(), "1000000002 Lager");
}

TEST_F(LineActions, AStepBelowZeroCancelsOnlyWhatWasThere)
{
    logIn();
    // With only half a piece stored, a step down by one removes the line and leaves -0.5 pending,
    // not -1.
    standIn.venue().order(demo::order::Waiters)->rows[1].asRecord().set("quantity", 0.5);
    open(demo::table::Waiters);

    EXPECT_TRUE(decreaseLine(app, app.OrderArticles[1]));
    increaseLine(app, app.OrderArticles[0]);

    EXPECT_EQ(lines(), "3 Cappuccino, 1 Cheesecake");
    EXPECT_EQ(pending(), "1 Cappuccino; -0.5 Croissant");
}

TEST_F(LineActions, OnlyAWaiterWithTheRightLowersAStoredLine)
{
    logInAsWaiter();
    open(demo::table::Waiters);
    const Line stored = app.OrderArticles[0];
    const QString refusal = Lang::alerts("TABLE_article_remove_affects_bon.title");

    const std::function<void()> attempts[] = {
        [&] { decreaseLine(app, stored); },
        [&] { deleteLine(app, stored); },
        [&] { LineEdit(app, stored, Editor::Popup).apply({.qty = 1}); },
    };
    for (const auto &attempt : attempts) {
        attempt();
        EXPECT_EQ(dialogTitle(), refusal);
        // Closing the dialog makes sure the next attempt is judged by its own refusal.
        answerDialog();
    }
    // A line that was never stored may go without the right, and its pending entry goes with it.
    EXPECT_TRUE(deleteLine(app, add(Lager)));
    EXPECT_EQ(stored->qty, 2);
    EXPECT_EQ(pending(), "");
}

TEST_F(LineActions, DiscountsAreHeldToTheLimitAndSkipLinesThatTakeNone)
{
    logInAsWaiter();
    const Line lager = add(Lager);
    const Line paper = add(Newspaper);

    // This waiter's limit is 10, so 150 is cut to 10 and -5 is raised to 0.
    for (const auto &[typed, given] : {std::pair{150, 10}, {-5, 0}, {7, 7}}) {
        discountOrder(app, typed);
        EXPECT_EQ(app.OrderDetails.discount, given);
        EXPECT_EQ(lager->discount, given);
    }
    EXPECT_EQ(attachCustomer(app, Record{{"customer_id", 5}}), 0);
    EXPECT_EQ(lager->discount, 7) << "a customer without a discount leaves the lines alone";
    // A customer's own discount is not held to that limit: 12.5 applies in full, though the
    // newspaper still takes none.
    EXPECT_EQ(attachCustomer(app, Record{{"customer_id", 6}, {"customer_discount", "12.5"}}), 12.5);
    EXPECT_EQ(lager->discount, 12.5);
    EXPECT_EQ(paper->discount, 0);
}

} // namespace
} // namespace qor::test
