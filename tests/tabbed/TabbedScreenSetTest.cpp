#include "components/navigation/Workspace.h"
#include "tabbed/TabbedTest.h"
#include "tabbed/customers/ClientsView.h"

namespace qor::test {

using namespace demo::article;

using TabbedScreenSet = TabbedTest;

TEST_F(TabbedScreenSet, EachTabShowsItsFirstScreen)
{
    openTabbedSet();
    EXPECT_EQ(labelsIn("TabBar"), QStringList({"ARTICLES", "ORDERS", "Settings"}));
    EXPECT_TRUE(isShown("GroupsView"));

    tap("TabBar/Settings");
    EXPECT_TRUE(isShown("SettingsView"));
    tap("TabBar/Orders");
    EXPECT_TRUE(isShown("OrdersView"));
    EXPECT_FALSE(isShown("GroupsView"));
}

TEST_F(TabbedScreenSet, NoScreenDrawsAFrameWhileNobodyTouchesIt)
{
    openTabbedSet();
    choosePrinter();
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
    ASSERT_TRUE(disappears("MessageOverlay"));
    expectAtRest("the settings tab after a synchronisation");
}

} // namespace qor::test
