/*
 * Checks the way from the register's announcement to the main screen, with a wrong PIN, a broken
 * synchronisation and a waiter who is not on duty. Each test announces first, and typePin() then
 * waits for the prompt.
 */
#include "screens/ScreenTest.h"
#include "services/language/Lang.h"

#include <QQuickWindow>

namespace qor::test {

class LoginJourney : public ScreenTest {
public:
    void typePin(const QString &pin)
    {
        // Waiting for a box with an input field keeps the digits from going to a plain message.
        ASSERT_TRUE(eventually([&] { return dialog() && dialog()->hasInput(); }));
        type(pin);
        pressEnter();
        clock.advance(Milliseconds(200));
    }
};

TEST_F(LoginJourney, AWrongPinIsRefusedAndTheRightOneOpensTheMainScreen)
{
    announce();
    typePin("9999");
    EXPECT_EQ(dialogTitle(), "Access denied");
    // The refusal has to be closed before the PIN can be typed again.
    tapDialog();

    typePin(demo::Waiter.pin);
    EXPECT_TRUE(appears("MainView"));
    EXPECT_FALSE(isShown("MessageBox"));
    EXPECT_EQ(standIn.last("LoginUser")["user_id"], Value(demo::Waiter.id));
}

TEST_F(LoginJourney, ABrokenSynchronisationShowsTheErrorAndTheNextAnnouncementMendsIt)
{
    // Only the answer with the articles is spoilt, and the second announcement below gets a good
    // one.
    standIn.misbehave({.fault = Fault::Garbage, .type = "Articles"});
    announce();
    EXPECT_TRUE(appears("SplashView/connection_error"));
    EXPECT_EQ(text("SplashView/connection_error"), Lang::labels("register_unreadable"));
    screenshot("start-failed");

    clock.advance(std::chrono::seconds(1));
    announce();
    typePin(demo::Manager.pin);
    EXPECT_TRUE(appears("MainView"));
}

TEST_F(LoginJourney, AWaiterWhoHasNotClockedInIsToldSoAndTheWindowCloses)
{
    announce();
    typePin(demo::OffDuty.pin);
    EXPECT_TRUE(dialogMessage().startsWith(demo::OffDuty.name));
    EXPECT_TRUE(window().isVisible());

    tap("MessageBox/btn_ok");
    EXPECT_FALSE(window().isVisible());
}

} // namespace qor::test
