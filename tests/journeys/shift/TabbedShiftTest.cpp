/*
 * Plays the random shift on the set opened by openTabbedSet, where the current view's name selects
 * the list of actions. Split mode has no view name of its own and is told from the order screen by
 * its controls. Helpers shared between screens build the actions: withLineActions adds what can be
 * done to an order line, and paying notes the total on show before it taps. Both the drawing of an
 * action and the audit after it lie in the base class.
 */
#include "journeys/shift/Shift.h"

namespace qor::test {
namespace {

// From a row's right edge.
constexpr double MinusZone = 45;
constexpr double PlusZone = 135;

class TabbedShift : public Shift {
    Actions choices() override
    {
        const QString view = currentView();
        if (view == "GroupsView")
            return onTheArticlesTab();
        if (view == "ListItem_ArticleDetails")
            return inTheEditor();
        if (view == "OrderDetailView")
            return isShown("split_controls") ? inSplitMode() : onTheOrderScreen();
        if (view == "PositionSelectView")
            return amongTheTables();
        // Any view not named above is taken for a register order, so a new view needs a branch of
        // its own before this line.
        return view == "OrdersView" ? onTheOrdersTab() : onARegisterOrder();
    }

    Actions lettingGo() override
    {
        const QString view = currentView();
        if (view == "GroupsView")
            return {tapping("go to the order", 1, "btn_order")};
        if (view == "ListItem_ArticleDetails")
            return {tapping("cancel the edit", 1, "btn_back")};
        // A split is undone first; the next call then finds the plain order screen and cancels the
        // order from its menu.
        if (view == "OrderDetailView")
            return {isShown("split_controls") ? tapping("undo the split", 1, "reset")
                                              : fromTheMenu("let go of the settled order", 1, "cancel")};
        if (view == "OrdersView")
            return {tapping("go to the articles", 1, "TabBar/Groups")};
        // Covers the choice of a table and a register order, both of which are left by going back.
        return {goingBack("go back", 1)};
    }

    Actions onTheArticlesTab()
    {
        // The same list name stands for different things on two screens: here "artList" holds the
        // articles on offer and "ordList" the order's lines, while on the order screen "artList"
        // holds the lines.
        return withLineActions("ordList",
                               {tapping("add", lineCount() < 6 ? 8 : 1, "artList/" + anyArticle()),
                                tapping("go to the order", withLines(8), "btn_order"),
                                tapping("go to the orders", lineCount() == 0 ? 10 : 1, "TabBar/Orders"),
                                // Lines added before merging was switched on may be joined by a split.
                                {"switch merging", withLines(1), [this] { switchMerging(); }}});
    }

    Actions withLineActions(const QString &list, Actions actions)
    {
        // One line is drawn for all three actions. On an empty order each has a weight of 0, so
        // the path is not tapped.
        const QString line = anyLine(list + "/line:");
        actions.push_back({"step up", withLines(2), [=, this] { tapFromRight(line, PlusZone); }});
        actions.push_back(
            {"step down or delete", withLines(3), [=, this] { tapFromRight(line, MinusZone); }});
        actions.push_back(tapping("edit", withLines(4), line));
        return actions;
    }

    Actions inTheEditor()
    {
        // Rolled once per list, so the four step buttons together weigh 2 rather than 2 each.
        const QString step = dice.oneOf({"qty_minus", "qty_minus_dec", "qty_plus_dec", "qty_plus"});
        return {
            tapping("step the quantity", 2, step),
            typing("type a quantity", 1, "qty", {"1", "2", "3", "0,5", "2,25", "0"}),
            typing("type a quantity at the edge", 1, "qty", EdgeQuantities),
            typing("discount a line", 1, "dis", {"0", "5", "12,5", "33", "80"}),
            tappingAny("comment", 4, "zirList/row:*"),
            tappingAny("course", 1, "wakList/row:*"),
            tapping("apply the edit", 4, "add"),
            tapping("cancel the edit", 1, "btn_back"),
            goingBack("cancel the edit", 1),
        };
    }

    Actions onTheOrderScreen()
    {
        // Saving, paying and splitting need lines, but cancelling and discounting keep a weight of
        // 1 without any, so both are also tried on an empty order.
        return withLineActions("artList", {tapping("go to save", withLines(7), "save"),
                                           paying("pay", withLines(2), "total", "checkout", "PAY"),
                                           fromTheMenu("split", withLines(5)),
                                           fromTheMenu("cancel", 1),
                                           {"discount the order", 1, [this] { discountTheOrder(); }},
                                           goingBack("leave the order", 2)});
    }

    // For a menu entry whose action goes by the entry's own name; the longer form lets the two
    // differ, as lettingGo needs.
    Action fromTheMenu(const QString &item, int weight) { return fromTheMenu(item, weight, item); }

    Action fromTheMenu(const QString &name, int weight, const QString &item)
    {
        return {name, weight, [=, this] {
                    tap("menu");
                    tap("ViewMenu/" + item);
                }};
    }

    void discountTheOrder()
    {
        tap("dis");
        fill("MessageBox/input", dice.oneOf({"0", "10", "15", "70"}));
        tapDialog();
    }

    Action paying(const QString &name, int weight, const QString &total, const QString &button,
                  const QString &menu)
    {
        return {name, weight, [=, this] {
                    // Read when the action runs and ahead of the tap, since the tap may already
                    // charge and the ledger compares the charge with this total.
                    ledger.noteTotalShown(text(total));
                    tap(button);
                    // The button does not have to bring up a menu. If it does, one of two entries
                    // is taken, for example "ViewMenu/PAY:2".
                    if (isShown("ViewMenu"))
                        tap("ViewMenu/" + menu + dice.oneOf({":1", ":2"}));
                    // A menu still open after the choice would cover the screen for the next
                    // action, so the back key closes it.
                    if (isShown("ViewMenu"))
                        pressBack();
                }};
    }

    Actions inSplitMode()
    {
        // The left side is payable only while both sides have rows, the right side as soon as it
        // has one. With everything moved right, the weights are 0 and 3.
        const bool hasLeft = isShown("artList/line:*");
        const bool hasRight = isShown("art2List/line:*");
        return {
            moving(tappingAny("move right", 5, "artList/line:*"), "gt"),
            moving(tappingAny("move left", 2, "art2List/line:*"), "lt"),
            paying("pay the left side", hasLeft && hasRight ? 2 : 0, "total_left", "pay_left", "PAY"),
            paying("pay the right side", hasRight ? 3 : 0, "total_right", "pay_right", "PAY2"),
            tapping("undo the split", 1, "reset"),
        };
    }

    Action moving(const Action &select, const QString &arrow)
    {
        // Takes over the weight of the selection, so a side without rows rules the move out. The
        // row has to be selected before the arrow is tapped.
        return {select.name, select.weight, [=, this] {
                    select.perform();
                    // The plain arrow is listed twice to come up twice as often as the one with
                    // "q": "split_gt" against "split_qgt".
                    tap("split_" + dice.oneOf<QString>({"", "", "q"}) + arrow);
                    // A row whose quantity cannot be read stays, with a box that says so.
                    if (dialog() && isShown("MessageBox/input")) {
                        // Nine times in ten a small part of the quantity is typed, otherwise one
                        // of the edge quantities.
                        fill("MessageBox/input", dice.percent(90)
                                                     ? dice.oneOf({"0,1", "0,25"})
                                                     : EdgeQuantities[dice.below(EdgeQuantities.size())]);
                        // Boxes may remain after this, so the loop below goes on until none is
                        // open. It prefers cancel where there is one, because confirming the same
                        // excessive quantity would only bring the question back.
                        tapDialog();
                    }
                    // A quantity that is too much is asked for again.
                    while (dialog())
                        tapDialog(isShown("MessageBox/btn_cancel") ? "btn_cancel" : "btn_ok");
                }};
    }

    Actions amongTheTables()
    {
        // The weights do not look at whether a table is chosen, so saving without one is tried
        // too.
        return {tappingAny("choose a table", 4, "ordList/row:*"), tapping("save", 5, "apply"),
                goingBack("leave the tables", 1)};
    }

    Actions onTheOrdersTab()
    {
        // With nothing in hand and orders at the register, viewing one weighs 8 against 2 for the
        // articles. With lines in hand, or no orders to view, the articles weigh 12.
        const bool hasOrders = !standIn.orders().empty();
        return {tappingAny("view an order", hasOrders ? 8 : 0, "ordList/row:*"),
                {"switch merging", 1, [this] { switchMerging(); }},
                tapping("go to the articles", lineCount() > 0 || !hasOrders ? 12 : 2, "TabBar/Groups")};
    }

    void switchMerging()
    {
        // The route ends on the articles tab, even when it was started from the orders tab.
        for (const char *control : {"TabBar/Settings", "chk_articles_merge", "TabBar/Groups"})
            tap(control);
    }

    Actions onARegisterOrder()
    {
        // Paying the register's copy of the order that the terminal has open leaves the terminal's as it is.
        const bool mayPay = isShown("artList/line:*") && ledger.openOrder() == 0;
        // Reopening is favoured while the terminal holds no lines, but keeps a weight of 1
        // otherwise, so that it is also tried over an order in hand.
        return {tapping("reopen", lineCount() == 0 ? 8 : 1, "open"),
                paying("pay a register order", mayPay ? 2 : 0, "total", "checkout", "PAY"),
                goingBack("leave the register order", 2)};
    }
};

TEST_F(TabbedShift, KeepsTheKitchenAndTheMoneyRight)
{
    openTabbedSet();
    work();
}

} // namespace
} // namespace qor::test
