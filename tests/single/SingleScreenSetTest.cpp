#include "screens/ScreenTest.h"

namespace qor::test {

using SingleScreenSet = ScreenTest;

TEST_F(SingleScreenSet, OpensOnTheMainScreenWithoutTabs)
{
    openSingleSet();

    EXPECT_TRUE(isShown("MainView"));
    EXPECT_FALSE(isShown("SplashView"));
    EXPECT_FALSE(isShown("TabBar"));
}

} // namespace qor::test
