/*
 * Drives the articles tab by taps and typed text, and compares what the waiter sees with what the
 * register received. Every test opens the tabbed set itself, then adds articles to a local order
 * or opens one that the register holds; the last minus ends these two differently. Where a cancel
 * has to fail, standIn is told so before the minus that sends it. A new line goes on top of
 * ordList, so line:0 is the latest one unless a tap was merged.
 */
#include "tabbed/TabbedTest.h"

#include "model/state/UserFlags.h"
#include "services/language/Lang.h"

namespace qor::test {
namespace {

using namespace demo::article;

using ArticlesTab = TabbedTest;

TEST_F(ArticlesTab, ShowsTheMostUsedAGroupOrWhatThePatternFinds)
{
    openTabbedSet();
    screenshot("tabbed-articles-empty");
    EXPECT_TRUE(isShown("ordListHelp"));
    EXPECT_FALSE(isShown("btn_order"));
    tap("group:" + QString::number(demo::group::Beer));
    EXPECT_EQ(texts("artList/article:*/label").first(), "Lager");

    // Case does not matter, as "^ESP.*o$" finds Espresso, and the digits find the Croissant
    // although its label has none. The unclosed "(lag" is no valid pattern and gives an empty
    // list, not an error or the Lager. The last pattern nests repetitions, which can cost a
    // matcher endless backtracking; it too has to end with nothing found.
    const struct {
        const char *typed;
        QStringList found;
    } cases[] = {
        {"^ESP.*o$", {"Espresso"}},       {"c.oissant", {"Croissant", "Almond croissant"}},
        {"3830000007010", {"Croissant"}}, {"(lag", {}},
        {"(.*)*(.*)*\\1\\2#", {}},
    };
    for (const auto &[typed, found] : cases) {
        fill("search", typed);
        EXPECT_EQ(texts("artList/article:*/label"), found) << typed;
    }
    fill("search", "CROISS");
    EXPECT_EQ(texts("artList/article:*/label"), QStringList({"Croissant", "Almond croissant"}));
    screenshot("tabbed-articles-search");
    // Enter empties the search, and the list is back at the beers with Lager first.
    pressEnter();
    EXPECT_EQ(text("search"), "");
    EXPECT_EQ(texts("artList/article:*/label").first(), "Lager");

    // The chosen group is marked through the search, until another is tapped.
    const auto selected = [this](int group) {
        return property("group:" + QString::number(group), "selected");
    };
    EXPECT_TRUE(selected(demo::group::Beer).toBool());
    tap("group:" + QString::number(demo::group::Wine));
    EXPECT_FALSE(selected(demo::group::Beer).toBool());
    EXPECT_TRUE(selected(demo::group::Wine).toBool());
}

TEST_F(ArticlesTab, TheTapZonesEndAt85And175FromTheRightEdge)
{
    openTabbedSet();
    add(Lager);
    // The line starts at 1. A tap at 174 adds one, 85 still adds one and 84 takes one off, so plus
    // covers 85 to 174 and minus what lies nearer to the edge. At 175 the tap no longer counts but
    // opens the editor.
    for (const auto &[distance, label] : {std::pair{174, "2× Lager"}, {85, "3× Lager"}, {84, "2× Lager"}}) {
        tapFromRight("ordList/line:0", distance);
        EXPECT_EQ(text("ordList/line:0/label"), label) << distance;
    }
    EXPECT_EQ(text("ordList/line:0/price"), "7,00 EUR");
    EXPECT_EQ(text("btn_order"), "N Order: 2,0");
    EXPECT_EQ(device.vibrations.last(), AppVars::SIGNAL_DOWN);

    tapFromRight("ordList/line:0", 175);
    EXPECT_EQ(currentView(), "ListItem_ArticleDetails");
}

TEST_F(ArticlesTab, ATapMergesOnlyForAWaiterWhoHasChosenThat)
{
    openTabbedSet();
    add(Espresso);
    add(Espresso);
    UserFlags::set(UserFlag::articlesMerge, true);
    add(Lager);
    add(Espresso);
    screenshot("tabbed-articles");

    // The first two taps came before the flag was set and stay two lines. After it, Lager gets a
    // line of its own, and the third Espresso joins the upper of the two without moving it to the
    // top.
    EXPECT_EQ(texts("ordList/line:*/label"), QStringList({"1× Lager", "2× Espresso", "1× Espresso"}));
}

TEST_F(ArticlesTab, AStoredRowShowsFractionsAndItsPresentTotal)
{
    Record row = standIn.venue().order(demo::order::Waiters)->rows[0].asRecord();
    row.set("quantity", 2.5);
    row.set("discount", 12.5);
    row.set("comment", "Hot\nNo foam\n");
    openTabbedSet();
    openOrder("T2");

    EXPECT_EQ(text("ordList/line:0/label"), "2,5× Cappuccino");
    EXPECT_EQ(text("ordList/line:0/message"), "-12,5% (Hot, No foam)");
    // 2.5 pieces at 2.40 make 6.00, and 12.5% less is 5.25. The button counts pieces, not lines:
    // 2.5 cappuccinos, a croissant and a cheesecake are 4.5.
    EXPECT_EQ(text("ordList/line:0/price"), "5,25 EUR");
    EXPECT_EQ(text("btn_order"), "O Order: 4,5");
}

TEST_F(ArticlesTab, TheLastMinusDropsALocalOrderAndCancelsAnOpenedOne)
{
    openTabbedSet();
    add(Espresso);
    tapMinus("ordList/line:0");
    EXPECT_TRUE(app._BONProcessor.ArticlesChanged.empty());

    openOrder("T2");
    // T2 takes four minuses: two for the cappuccinos and one for each of the other articles.
    // Nothing is cancelled until the last line is gone, and then a single request carries all the
    // reductions, with the two cappuccino taps summed to -2.
    while (isShown("ordList"))
        tapMinus("ordList/line:0");
    // The order turns local when the cancel is answered, some time after the tap, so the article
    // added next must wait for that.
    ASSERT_TRUE(eventually([this] { return app.OrderDetails.isLocalOrder; }));

    EXPECT_EQ(standIn.count("CancelPosition"), 1);
    EXPECT_EQ(changesIn("CancelPosition"), "-2 Cappuccino, -1 Croissant, -1 Cheesecake");
    add(Espresso);
    EXPECT_EQ(text("btn_order"), "N Order: 1,0");
}

/// Kept, the order's next request would carry the cancel's entries to the kitchen once more; where the
/// register did not carry the cancel out, the waiter opens the order again from the orders tab.
TEST_F(ArticlesTab, ACancelInDoubtIsToldAtOnceAndLetsGoOfTheOrder)
{
    openTabbedSet();
    const struct {
        Fault fault;
        int code;
        const char *table; ///< Where the register carries the cancel out, the next case needs another.
    } cases[] = {
        {Fault::CloseEarly, 0, "T2"},
        {Fault::Reset, 0, "T2"}, // hung up, broken once written
        {Fault::VagueReply, 2, "T2"},
        {Fault::VagueReply, 3, "S2"}, // {error: null}, {error: ""}
    };
    int sent = 0;
    for (const auto &[fault, code, table] : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(int(fault)).arg(code).toStdString());
        openOrder(table);
        // Read before the cancel, since the app has let go of the order by the time the message is
        // checked.
        const QString name = app.OrderDetails.name.str();
        standIn.misbehave({.fault = fault, .type = "CancelPosition", .code = code});
        while (isShown("ordList"))
            tapMinus("ordList/line:0");
        ASSERT_TRUE(appears("MessageBox"));
        screenshot("tabbed-cancel-in-doubt");
        expectToldInDoubt("order_in_doubt_cancel", name);
        EXPECT_EQ(standIn.count("CancelPosition"), ++sent);

        // Leaving the tab and coming back must not send the cancel a second time; settle() gives a
        // late request the time to show up in the count.
        tap("TabBar/Orders");
        tap("TabBar/Groups");
        settle();
        EXPECT_EQ(standIn.count("CancelPosition"), sent);
        EXPECT_TRUE(app.OrderDetails.isLocalOrder);
        EXPECT_TRUE(app._BONProcessor.ArticlesChanged.empty());
    }
}

TEST_F(ArticlesTab, ACancelInDoubtBehindTheOrderScreenStaysSaidUntilTheWaiterTakesItAway)
{
    openTabbedSet();
    openOrder("T2");
    standIn.misbehave({Fault::Hold, "CancelPosition"});
    while (isShown("ordList"))
        tapMinus("ordList/line:0");
    ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
    // The waiter goes on to the order screen while the cancel is still held, and only then is the
    // connection broken. The doubt has to be told by the wait message, which stays, and not by a
    // box.
    add(Espresso);
    tap("btn_order");
    standIn.resetConnections();

    expectWaitKeepsSaying(Lang::labels("no_answer_cancel"));
    EXPECT_EQ(currentView(), "GroupsView");
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(ArticlesTab, ComesBackFromTheEditorAsAFreshTabWouldShowTheOrderAsTheEditorLeftIt)
{
    openTabbedSet();
    const QStringList mostUsed = texts("artList/article:*/label");
    add(Espresso);
    add(Lager);
    // The address is compared after the editor closes. An equal one proves that the form was kept,
    // so the search, the keyboard and the marked group had to be reset.
    const QQuickItem *form = &item("GroupsView");
    const QString beer = "group:" + QString::number(demo::group::Beer);
    tap(beer);
    fill("search", "lag");
    tap("ordList/line:0");
    tap("qty_plus");
    tap("add");

    EXPECT_EQ(&item("GroupsView"), form) << "made anew";
    EXPECT_TRUE(isShown("TabBar"));
    EXPECT_EQ(text("search"), "");
    EXPECT_FALSE(hasKeyboard("search"));
    EXPECT_FALSE(property(beer, "selected").toBool());
    EXPECT_EQ(texts("artList/article:*/label"), mostUsed);
    EXPECT_EQ(texts("ordList/line:*/label"), QStringList({"2× Lager", "1× Espresso"}));
    EXPECT_EQ(text("btn_order"), "N Order: 3,0");
    screenshot("tabbed-articles-after-editor");

    tap("TabBar/Orders");
    tap("TabBar/Groups");
    EXPECT_EQ(texts("ordList/line:*/label"), QStringList({"2× Lager", "1× Espresso"}));
}

TEST_F(ArticlesTab, AWaiterWithoutTheRightCannotLowerAStoredLine)
{
    openTabbedSet(demo::Waiter);
    openOrder("T2");
    tapMinus("ordList/line:0");

    EXPECT_EQ(dialogTitle(), Lang::alerts("TABLE_article_remove_affects_bon.title"));
    // The minus is refused with a dialog and the line keeps its 2.
    EXPECT_EQ(text("ordList/line:0/label"), "2× Cappuccino");
}

} // namespace
} // namespace qor::test
