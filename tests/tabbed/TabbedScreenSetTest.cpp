#include "screens/ScreenTest.h"

namespace qor::test {

using TabbedScreenSet = ScreenTest;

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

} // namespace qor::test
