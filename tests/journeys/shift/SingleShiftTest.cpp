/*
 * Plays a random shift on the set opened by openSingleSet. Each call of choices looks at the popup
 * or view on show and returns weighted actions for it, which the base class performs and audits.
 * The lines, articles and dice rolls behind an action are mostly fixed while the list is built,
 * whereas its taps run later, so the helpers capture by value. lettingGo leads back from a popup
 * or the tables to the main screen, one step per call, and there removes the settled lines.
 */
#include "journeys/shift/Shift.h"
#include "ordering/order/Amounts.h"

namespace qor::test {
namespace {

class SingleShift : public Shift {
    Actions choices() override
    {
        // The popups are asked for before the view, so the current view decides only when neither
        // of them is shown.
        if (isShown("ArticlePopup"))
            return inTheLinePopup();
        if (isShown("PaymentPopup"))
            return inThePaymentPopup();
        return currentView() == "TablesPopup" ? amongTheTables() : onTheMainScreen();
    }

    Actions lettingGo() override
    {
        if (isShown("ArticlePopup"))
            return {tapping("cancel the edit", 1, "ArticlePopup/btn_cancel")};
        if (isShown("PaymentPopup"))
            return {goingBack("leave the payment", 1)};
        if (currentView() == "TablesPopup")
            return {tapping("cancel the tables", 1, "btn_cancel")};
        // Lets go of one line per call, drawn afresh each time, so an order of three lines takes
        // three calls.
        return {withLine("let go of a settled line", 1, anyLine("pos_order/row:"), "btn_delete")};
    }

    Actions onTheMainScreen()
    {
        // Edit and delete share this one draw. On an empty order withLines gives both a weight of
        // 0, so the path is then not used.
        const QString line = anyLine("pos_order/row:");
        const QString unreadable = unreadableLine();
        // With two readable lines the weights are 8, 10, 4, 4, 2, 0 and 0, 28 in all. From six
        // lines on, add drops to 1, which keeps orders short. Opening needs an empty order and
        // something at the register to open.
        return {
            tapping("add", lineCount() < 6 ? 8 : 1, "place_article_btns/" + anyArticle()),
            withLine("edit", withLines(10), line, "btn_edit"),
            withLine(lineCount() == 1 ? "cancel" : "delete", withLines(4), line, "btn_delete"),
            tapping("go to save", withLines(4), "btn_save"),
            tapping("go to pay", withLines(2), "btn_payment"),
            tapping("go to open", lineCount() == 0 && !standIn.orders().empty() ? 16 : 0, "btn_open"),
            withLine("remove a line that cannot be read", unreadable.isEmpty() ? 0 : 12, unreadable,
                     "btn_delete"),
        };
    }

    /// The row of a line whose amounts cannot be read, which the waiter is told to remove.
    QString unreadableLine() const
    {
        // Lines are passed one at a time, so that a hit tells which row it is. The first hit wins,
        // and an empty result gives the removal a weight of 0.
        for (int index = 0; index < lineCount(); ++index) {
            if (ordering::unreadableArticleIn({app.OrderArticles[index]}))
                return "pos_order/row:" + QString::number(index);
        }
        return {};
    }

    Action withLine(const QString &name, int weight, const QString &line, const QString &button)
    {
        return {name, weight, [=, this] {
                    // The selection is read when the action runs, not when it is listed. For
                    // "pos_order/row:2" the last section is "2", and the row is tapped only if it
                    // is not the selected one already.
                    if (property("pos_order", "selectedRow").toString() != line.section(':', -1))
                        tap(line);
                    tap(button);
                }};
    }

    Actions inTheLinePopup()
    {
        return {
            onTab("btn_basic", tapping("step the quantity", 2, dice.oneOf({"btn_plus", "btn_minus"}))),
            onTab("btn_basic", typing("type a quantity", 2, "inp_qty", {"1", "2", "3", "0,5", "2,3", "0"})),
            onTab("btn_basic", typing("discount a line", 1, "inp_discount", {"0", "5", "12,5", "33", "80"})),
            onTab("btn_basic", typing("type a price", 1, "inp_price", {"1,15", "2,35", "10"})),
            onTab("btn_basic", typing("type a quantity at the edge", 1, "inp_qty", EdgeQuantities)),
            onTab("btn_basic", typing("type a price at the edge", 1, "inp_price", EdgePrices)),
            picking("comment", 3, "btn_comment", "list_comments"),
            picking("modifier", 2, "btn_modificator", "list_mods"),
            picking("free add-on", 2, "btn_free_addons", "list_free_addons"),
            picking("paid add-on", 2, "btn_paid_addons", "list_paid_addons"),
            picking("course", 1, "btn_walk", "list_walks"),
            tapping("apply the edit", 5, "ArticlePopup/btn_apply"),
            tapping("cancel the edit", 2, "ArticlePopup/btn_cancel"),
        };
    }

    Action onTab(const QString &tab, const Action &action)
    {
        // Keeps the name and weight, and opens the tab before the wrapped action touches a field
        // on it.
        return {action.name, action.weight, [=, this] {
                    tap(tab);
                    action.perform();
                }};
    }

    Action picking(const QString &name, int weight, const QString &tab, const QString &list)
    {
        // The rows are looked for only once the tab has been tapped, since the choice of a row
        // depends on what is shown at that moment. An empty list gives a weight of 0, and then
        // nothing is picked.
        const auto pick = [=, this] {
            if (const Action row = tappingAny(name, 1, list + "/row:*"); row.weight > 0)
                row.perform();
        };
        return onTab(tab, {name, isShown(tab) && isEnabled(tab) ? weight : 0, pick});
    }

    Actions inThePaymentPopup()
    {
        // The total has to be noted before the tap, because the tap may charge at once and the
        // ledger holds the charge against what was shown.
        const auto pay = [this] {
            ledger.noteTotalShown(text("txt_total"));
            tap("btn_invoice");
        };
        return {{"pay", 6, pay},
                tappingAny("choose a method", 1, "payment:*"),
                goingBack("leave the payment", 1)};
    }

    Actions amongTheTables()
    {
        // One view serves both saving and opening, and the button on show tells which. Its label
        // begins with "ODABERI" until a choice is made. Until then the button keeps a weight of 1,
        // so tapping it too early is tried as well; afterwards it rises to 12.
        const bool saves = isShown("btn_save");
        const QString button = saves ? "btn_save" : "btn_open";
        const bool chosen = !text(button).startsWith("ODABERI");
        return {
            tappingAny("choose a place", saves && !chosen ? 6 : 1, "place:*"),
            tappingAny("choose a table", chosen ? 1 : 8, "pos_tables_orders/row:*"),
            tapping(saves ? "save" : "reopen", chosen ? 12 : 1, button),
            // The back key does not leave the tables view; only its own buttons do.
            goingBack("press back among the tables", 1),
            tapping("cancel the tables", 1, "btn_cancel"),
        };
    }
};

TEST_F(SingleShift, KeepsTheKitchenAndTheMoneyRight)
{
    // The set comes first, as work starts from its first screen. The audits run inside work after
    // each action, so nothing is checked here.
    openSingleSet();
    work();
}

} // namespace
} // namespace qor::test
