/*
 * Drives the tabbed screens through taps and back presses, and checks which screen each tab opens,
 * that hidden forms keep their size, and that no screen draws frames while at rest. The steps
 * within a test build on each other, since each tap starts from the screen that the one before it
 * left.
 */
#include "components/navigation/Workspace.h"
#include "tabbed/TabbedTest.h"
#include "tabbed/customers/ClientsView.h"

#include <QQuickItem>

namespace qor::test {

using namespace demo::article;

class TabbedScreenSet : public TabbedTest {
protected:
    /// The form of that screen, shown or kept hidden.
    QSizeF sizeOfForm(const QString &name)
    {
        for (const QQuickItem *form : item("viewLayer").childItems()) {
            if (form->objectName() == name)
                return form->size();
        }
        // A misspelt name ends the test here instead of passing for a form of empty size.
        throw std::runtime_error("No form of " + name.toStdString());
    }
};

TEST_F(TabbedScreenSet, EachTabShowsItsFirstScreen)
{
    openTabbedSet();
    // These are the labels as shown; the taps below use the tabs' names, such as Orders.
    EXPECT_EQ(labelsIn("TabBar"), QStringList({"ARTICLES", "ORDERS", "Settings"}));
    EXPECT_TRUE(isShown("GroupsView"));

    tap("TabBar/Settings");
    EXPECT_TRUE(isShown("SettingsView"));
    tap("TabBar/Orders");
    EXPECT_TRUE(isShown("OrdersView"));
    EXPECT_FALSE(isShown("GroupsView"));
}

TEST_F(TabbedScreenSet, AHiddenFormKeepsItsSizeWhileTheTabBarComesAndGoes)
{
    openTabbedSet();
    // Gives the order the line that is tapped below as line:0.
    add(Lager);
    const QSizeF withTabs = sizeOfForm("GroupsView");
    tap("ordList/line:0");
    const QSizeF withoutTabs = sizeOfForm("ListItem_ArticleDetails");
    // If both sizes were equal, the comparisons that follow would prove nothing.
    ASSERT_NE(withTabs, withoutTabs);
    EXPECT_EQ(sizeOfForm("GroupsView"), withTabs) << "the articles tab laid out again";

    tap("btn_back");
    EXPECT_EQ(sizeOfForm("ListItem_ArticleDetails"), withoutTabs) << "the line editor laid out again";
    EXPECT_EQ(sizeOfForm("GroupsView"), withTabs);
}

TEST_F(TabbedScreenSet, NoScreenDrawsAFrameWhileNobodyTouchesIt)
{
    openTabbedSet();
    choosePrinter();
    // The screen's name goes into the failure message, as all the checks fail on this same line.
    const auto expectAtRest = [this](const char *screen) { EXPECT_EQ(framesAtRest(), 0) << screen; };
    expectAtRest("the articles tab");
    tap("group:" + QString::number(demo::group::Beer));
    add(Lager);
    expectAtRest("a group");
    tap("ordList/line:0");
    expectAtRest("the line editor");
    pressBack();

    tap("btn_order");
    expectAtRest("the order");
    tap("checkout");
    expectAtRest("the payment menu");
    pressBack();
    tap("menu");
    expectAtRest("the order's menu");
    tap("ViewMenu/split");
    expectAtRest("a split bill");
    pressBack();
    tap("btn_order");
    tap("save");
    expectAtRest("the table choice");
    pressBack();
    pressBack();
    // The customers are pushed onto the Groups stack next, so the way back must have ended there.
    ASSERT_EQ(currentView(), "GroupsView");

    workspace().Groups.push(viewFactory<ClientsView>(app, std::optional<Record>()));
    expectAtRest("the customers");
    tap("btn_back");

    tap("TabBar/Orders");
    expectAtRest("the orders tab");
    tap(rowNamed("S8"));
    ASSERT_TRUE(appears("RemoteOrderDetailView/artList"));
    expectAtRest("a register order");
    pressBack();
    tap("TabBar/Settings");
    expectAtRest("the settings tab");
    tap("sync");
    // Frames are counted only once the message has gone.
    ASSERT_TRUE(disappears("MessageOverlay"));
    expectAtRest("the settings tab after a synchronisation");
}

} // namespace qor::test
