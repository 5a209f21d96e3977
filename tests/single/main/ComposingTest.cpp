/*
 * Builds orders by tapping articles and checks the rows, counts, totals and article grid against
 * fixed amounts. Tests that change the venue do so before openSingleSet, so that the app opens on
 * the changed data. Quantities, prices, addons and customers are set on the app's order directly,
 * and the screen has to follow.
 */
#include "ordering/order/LineActions.h"
#include "ordering/order/LineEdit.h"
#include "single/main/MainScreenTest.h"
#include "standin/venue/Catalogue.h"

namespace qor::test {

using namespace demo::article;
using Vibrations = QList<QList<int>>;

class Composing : public MainScreenTest {
protected:
    // Edits the front entry of OrderArticles, so the order must already hold a line. The paid
    // addons go in first and apply comes last.
    void editTopLine(const ordering::LineChanges &changes, const Values &paidAddons = {})
    {
        ordering::LineEdit edit(app, app.OrderArticles.front(), ordering::Editor::Popup);
        for (const Value &addon : paidAddons)
            edit.addAddon(ordering::AddonKind::Paid, addon);
        edit.apply(changes);
    }

    static Record addon(int id, const QString &name, double price)
    {
        return {{"article_id", id}, {"article_name", name}, {"price_bruto", price}};
    }
};

TEST_F(Composing, EveryTapAddsASelectedLineOnTopAndTellsTheKitchen)
{
    openSingleSet();
    EXPECT_EQ(text("info_user"), "Manager");
    EXPECT_EQ(text("info_order"), "Novi sto");
    EXPECT_EQ(text("pos_total"), "0,00 EUR");
    EXPECT_TRUE(isShown("emptyMsg"));

    for (const int article : {Espresso, Espresso, FishAndChips})
        tap(tile(article));

    // The newest line comes first. Equal articles stay separate lines while their button counts
    // both, and 1,60 + 1,60 + 12,50 makes the 15,70 below.
    EXPECT_EQ(lineNames(), (QStringList{"Fish & chips", "Espresso", "Espresso"}));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_GE(bounds(row(0)).height(), 88);
    EXPECT_EQ(hits(Espresso), "2×");
    EXPECT_EQ(hits(Lager), "");
    EXPECT_EQ(text("pos_total"), "15,70 EUR");
    EXPECT_FALSE(isShown("emptyMsg"));
    EXPECT_EQ(app._BONProcessor.ArticlesChanged.size(), 3u);
    // Parentheses build a list of three equal entries, one for each tap.
    EXPECT_EQ(device.vibrations, Vibrations(3, AppVars::SIGNAL_UP));
}

TEST_F(Composing, ANewLineIsScrolledIntoView)
{
    openSingleSet();
    for (int i = 0; i < 15; ++i)
        tap(tile(Espresso));
    // Selecting the oldest of fifteen lines puts the selection at the far end from where the next
    // line goes in.
    tap(row(14));

    tap(tile(Lager));

    EXPECT_EQ(lineNames().first(), "Lager");
    EXPECT_EQ(bounds(row(0)).top(), bounds("pos_order").top());
}

TEST_F(Composing, TheLineIsMadeFromTheCatalogueAndNotFromTheMostUsedList)
{
    // Lager has the id 401, so the first record offers it under another name and price, with the
    // id as text. 9999 has no article in the catalogue. Bacon has one, but gets no button here.
    standIn.venue().articlesTop.assign({Record{{"article_id", "401"}, {"article_name", "Old"}, {"price", 1}},
                                        Record{{"article_id", 9999}, {"article_name", "Gone"}},
                                        standIn.venue().article(Bacon)});
    openSingleSet();
    EXPECT_EQ(texts("article:*"), (QStringList{"Old", "Gone"}));

    // The button is there, but with no catalogue article behind it the tap adds no line.
    tap(tile(9999));
    EXPECT_TRUE(app.OrderArticles.empty());

    tap(tile(Lager));
    EXPECT_EQ(labelsIn(row(0)), (QStringList{"1", "Lager", "3,50"}));
}

TEST_F(Composing, OneChoiceIsSelectedAndFillsTheGrid)
{
    openSingleSet();
    const struct {
        QString button;
        QStringList firstArticles;
        int count;
    } choices[] = {
        {group(demo::group::Tea), {"Linden tea", "Green tea"}, 6}, // Without its honey and lemon.
        {group(demo::group::Tea), {"Linden tea", "Green tea"}, 6},
        {"btn_haha", {"Espresso", "Cappuccino", "Double espresso"}, 12},
        {"btn_most", {"Espresso", "Cappuccino", "Lager"}, 16},
    };
    for (const auto &choice : choices) {
        SCOPED_TRACE(choice.button.toStdString());
        tap(choice.button);
        EXPECT_EQ(texts("article:*").first(choice.firstArticles.size()), choice.firstArticles);
        EXPECT_EQ(texts("article:*").size(), choice.count);
        // Tea stands in the list twice, so its second tap shows that a chosen group stays chosen.
        // Buttons are compared by name, so both of its entries expect to be selected.
        for (const auto &other : choices)
            EXPECT_EQ(property(other.button, "selected").toBool(), other.button == choice.button);
    }
    EXPECT_EQ(device.vibrations, Vibrations(2, AppVars::SIGNAL_UP));
}

TEST_F(Composing, OnlyGroupsWithSomethingToSellGetAButtonAndGroupZeroIsLikeAnyOther)
{
    standin::addArticle(standIn.venue(), {0, "Loose ends"}, 5, "Postcard", 1);
    // The first two groups state a count of zero and are left out. Group 0 states no count at all,
    // so a missing count does not hide a group that has an article.
    standIn.venue().groups.assign({
        Record{{"article_group_id", 1}, {"article_num", 0}},
        Record{{"article_group_id", 2}, {"article_ordinary_num", 0}},
        Record{{"article_group_id", -3}},
        Record{{"article_group_id", 0}, {"article_group_name", "Loose ends"}},
    });
    openSingleSet();
    EXPECT_EQ(names("group:*"), QStringList{"group:0"});

    tap(group(0));

    EXPECT_EQ(texts("article:*"), QStringList{"Postcard"});
}

TEST_F(Composing, AnArticleWhoseIdCannotBeKeptIsNotOffered)
{
    // Read loosely, its button would stand beside the lager's and order the lager.
    Record porter = standin::addArticle(standIn.venue(), {demo::group::Beer, "Beer"}, Lager, "Porter", 4.5);
    porter.set("article_id", "401.5");
    openSingleSet();
    tap(group(demo::group::Beer));

    EXPECT_FALSE(texts("article:*").contains("Porter"));
    // An id cut down to 401 would give a second button with the lager's name.
    EXPECT_EQ(names("article:*").count(tile(Lager)), 1);
    tap(tile(Lager));
    EXPECT_EQ(lineNames(), QStringList{"Lager"});
}

TEST_F(Composing, CountsAreSumsOfQuantitiesAlsoAfterADelete)
{
    openSingleSet();
    tap(tile(Lager));
    editTopLine({.qty = 0.5});
    EXPECT_EQ(hits(Lager), "");
    editTopLine({.qty = 3});
    tap(tile(Lager));
    // The quantities 3 and 1 add up to 4, where counting lines would give 2. The delete that
    // follows takes the newer line, which its tap had selected, and leaves 3.
    EXPECT_EQ(hits(Lager), "4×");

    tap("btn_delete");

    EXPECT_EQ(hits(Lager), "3×");
}

TEST_F(Composing, EachPaidAddonHasItsPriceBesideItsNameAndCountsOnce)
{
    openSingleSet();
    tap(tile(Lager));
    ordering::LineEdit(app, app.OrderArticles.front(), ordering::Editor::Popup).addComment("Cold");
    const QString longName = "Lager top-up from the <b>cellar</b> with a name that needs a second line";
    editTopLine({.qty = 2, .discount = 10},
                {addon(1, "Lager", 1.2), addon(2, longName, 2), addon(3, "", 0.5)});

    // The line costs 2 × 3,50 less 10 percent, which is 6,30. The addons, 1,20 + 2,00 + 0,50 =
    // 3,70, are neither doubled nor discounted, so the total is 10,00. Names appear as they came,
    // tags included, and an empty one leaves the bare plus.
    EXPECT_EQ(labelsIn(row(0)), (QStringList{"2", "Lager", "6,30", "Cold ", "+ Lager", "1.2", "+ " + longName,
                                             "2", "+ ", "0.5"}));
    EXPECT_GT(bounds("addon:1").height(), bounds("addon:0").height());
    // The long name wraps, and its price has to stay level with the first line of it, so the top
    // edges are compared and not the centres.
    for (const QString addon : {"addon:0", "addon:1", "addon:2"})
        EXPECT_EQ(bounds(addon + "/priceLabel").top(), bounds(addon + "/nameLabel").top());
    EXPECT_EQ(text("pos_total"), "10,00 EUR");
}

TEST_F(Composing, ARowMarksWhatCannotBeCountedAndShowsTheCentThatTheTotalCounts)
{
    std::vector<Value> &rows = standIn.venue().order(demo::order::Billiards)->rows;
    // 1e308 is still a finite double, so the price arrives as an ordinary number and only counting
    // it in cents fails.
    for (const char *key : {"price", "price_bruto"})
        rows[0].asRecord().set(key, 1e308); // the billiards, by the block
    rows[1].asRecord().set("quantity", 1e300); // the lager
    openSingleSet();
    openStoredOrder(demo::order::Billiards);
    ASSERT_EQ(lineNames().size(), 2);
    // The rows are looked up by name, so the test does not depend on their order on the screen.
    // With exactly two lines, as asserted above, 1 - billiards is the other row: 0 gives 1, and 1
    // gives 0.
    const int billiards = lineNames().indexOf(lineNames().filter("Billiards").value(0));
    const QString lager = row(1 - billiards);
    EXPECT_EQ(text(row(billiards) + "/priceLabel"), "?");
    EXPECT_TRUE(labelsIn(row(billiards)).join(' ').contains("[?/30 min]"))
        << labelsIn(row(billiards)).join('|').toStdString();
    EXPECT_EQ(text(lager + "/quantityLabel"), "?");
    EXPECT_EQ(text(lager + "/priceLabel"), "?");
    EXPECT_EQ(text("pos_total"), "?");
    EXPECT_EQ(hits(Lager), "?×");
    screenshot("main-uncountable");
    tap(lager);
    tap("btn_edit");
    EXPECT_EQ(text("txt_article"), "? x Lager");
    EXPECT_EQ(text("inp_qty"), "?");
    screenshot("line-uncountable");
    tap("btn_cancel");

    app.OrderArticles.clear();
    tap(tile(Lager));
    // A value to the cent, and within a cent of what cents can count.
    editTopLine({.qty = 160, .unitPrice = 239115481862.27});
    EXPECT_EQ(text(row(0) + "/priceLabel"), "38.258.477.097.963,20");
    EXPECT_EQ(text("pos_total"), "38.258.477.097.963,20 EUR");
}

TEST_F(Composing, ADiscountShowsOnlyBesideACustomer)
{
    openSingleSet();
    tap(tile(Lager));

    ordering::attachCustomer(app, standIn.venue().customer(demo::customer::Plain.id));
    EXPECT_EQ(text("pos_info"), "Studio Breza d.o.o.");
    // This customer's 10 percent comes off the line that is already in the order: 3,50 becomes
    // 3,15.
    ordering::attachCustomer(app, standIn.venue().customer(demo::customer::Discounted.id));
    EXPECT_EQ(text("pos_info"), "[-10%]Hotel Jezero d.d.");
    EXPECT_EQ(text("pos_total"), "3,15 EUR");
    ordering::detachCustomer(app);
    EXPECT_EQ(text("pos_info"), "");
}

TEST_F(Composing, AResetBringsBackTheMostUsedArticlesAndTheTopOfTheGroups)
{
    openSingleSet();
    openStoredOrder(demo::order::Managers);
    // Moves the choice away from btn_most, and the stored order has lager in it, so the checks
    // after the reset see real changes.
    tap(group(demo::group::Games));
    EXPECT_EQ(text("info_order"), "S2 [Salon]");

    app.POSReset();

    EXPECT_EQ(text("info_order"), "Novi sto");
    EXPECT_EQ(text("pos_total"), "0,00 EUR");
    EXPECT_TRUE(property("btn_most", "selected").toBool());
    EXPECT_TRUE(property("place_group_btns", "atYBeginning").toBool());
    EXPECT_EQ(hits(Lager), "");
    screenshot("main-empty");
}

} // namespace qor::test
