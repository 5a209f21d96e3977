#include "fixtures/TerminalTest.h"
#include "services/language/Lang.h"
#include "services/peers/LocalNetEvent.h"
#include "services/store/AppMobileMaster.h"
#include "shell/login/UserProvider.h"

namespace qor::test {
namespace {

using Login = TerminalTest;

TEST_F(Login, AnAcceptedPinRestoresThePrinterAndOpensTheScreens)
{
    installation.asRecord().set("ordersSelf", "9::false");
    AppMobileMaster::SaveData(Record{{"queue_name", "Bar"}}, StoreKey::Printer);
    synchronise();
    EXPECT_TRUE(awaitDialog().isMasked());
    EXPECT_FALSE(awaitDialog().hasNumberKeyboard());
    answerDialog(demo::Manager.pin);
    ASSERT_TRUE(eventually([&] { return screens.shown.size() == 2; }));

    // The exact key list matters: the PIN is checked at the terminal and must not travel with the
    // request.
    const Value request = standIn.last("LoginUser");
    EXPECT_EQ(request.asRecord().keys(), (QStringList{"name", "type_name", "user_id"}));
    EXPECT_EQ(request["user_id"], Value(demo::Manager.id));
    EXPECT_EQ(screens.shown.last(), "single");
    EXPECT_EQ(describe(app.printerSelected.value_or(Record())), R"({queue_name: "Bar"})");
    EXPECT_EQ(AppMobileMaster::ReadData()["ordersSelf"], Value("9::false"));
    EXPECT_FALSE(app.synchronizing);
    EXPECT_EQ(dialog(), nullptr);

    app.dispatchEvent(LocalNetEvent(LocalNetEvent::OnGroupStatus, 3));
    EXPECT_EQ(app.LocalNetGroupNo, 3);
}

// Here the stored flag is true, so logging in replaces the user before the colons: "9::true"
// becomes "2::true". With false, as in the test above, the stored value keeps its 9.
TEST_F(Login, AWaiterWhoMayNotTakeOverIsHeldToOwnOrders)
{
    installation.asRecord().set("ordersSelf", "9::true");
    logInAsWaiter();
    EXPECT_EQ(AppMobileMaster::ReadData()["ordersSelf"], Value("2::true"));
}

TEST_F(Login, ARefusedPinLeadsToANewPromptAndIsNeverLogged)
{
    // Gives each PIN its own ground for refusal: the cook's PIN is known, but POS_sales is 0, and
    // the waiter's empty PIN must not let an empty entry match.
    standIn.venue().user(demo::Cook.id).set("pin", "cook-pin");
    standIn.venue().user(demo::Waiter.id).set("pin", "");
    standIn.venue().setPermission(demo::Cook.id, "POS_sales", 0);
    synchronise();
    for (const char *pin : {"wrong-pin", "cook-pin", "", "01111"}) {
        answerDialog(pin);
        EXPECT_EQ(device.vibrations.last(), AppVars::SIGNAL_ERROR);
        ASSERT_EQ(awaitDialog().title(), Lang::alerts("unauthorized.title")) << pin;
        answerDialog();
    }

    EXPECT_TRUE(AppVars::CurrentUser.isNothing());
    EXPECT_EQ(app.LNET, nullptr);
    EXPECT_EQ(log().count("PINCheck (POS_sales)"), 3);
    // Both "wrong-pin" and "cook-pin" contain "-pin", so this one search covers a PIN nobody has
    // and one that belongs to a user.
    EXPECT_FALSE(log().contains("-pin"));
    logIn();
    EXPECT_EQ(screens.shown.last(), "single");
}

TEST_F(Login, WithoutRegisteredWorkingTimeTheAppEnds)
{
    logIn(demo::OffDuty);
    EXPECT_EQ(awaitDialog().message(), "Night waiter,\n" + Lang::alerts("workTimeRegistration.text"));
    // The app must wait for the message to be answered; exiting at once would take the explanation
    // off the screen.
    EXPECT_FALSE(screens.exited);

    answerDialog();
    EXPECT_TRUE(screens.exited);
    EXPECT_EQ(screens.shown, QStringList{"start"});
}

TEST_F(Login, ALoginReplyAdmitsNobodyBeforeAPinHasPassed)
{
    synchronise();
    const Record admitted{{"payload", Record{{"USER_workTime", 1}}}};
    standIn.misbehave({.fault = Fault::Substitute, .type = "LoginUser", .data = admitted});
    app.POSClient->SendToServer("LoginUser");
    // Waits until the reply has been logged. Without this, the checks below could pass merely
    // because nothing had arrived yet.
    ASSERT_TRUE(eventually([] { return log().contains("type: LoginUser"); }));

    EXPECT_EQ(screens.shown, QStringList{"start"});
    EXPECT_EQ(awaitDialog().title(), Lang::alerts("auth.title"));
}

TEST_F(Login, APermissionIsItsAccessTypeCutToAWholeNumber)
{
    const auto granted = [](const Value &user, const char *name, const Value &access) {
        return Record{{"user_id", user}, {"function_name", name}, {"access_type", access}};
    };
    // User 4 appears both as text and as a number, and both must match. 12.5 is cut to 12, the
    // negative -1 counts as 0, and user 3, who has no sales record, gets 0 too.
    app.permissions.assign(
        {granted(3, "discount", 50), granted("4", "discount", 12.5), granted(4, "sales", -1)});

    EXPECT_EQ(UserProvider::UserPermissions(4, "discount"), 12);
    EXPECT_EQ(UserProvider::UserPermissions(4, "sales"), 0);
    EXPECT_EQ(UserProvider::UserPermissions(3, "sales"), 0);
}

TEST_F(Login, ARestrictedPaymentMethodIsForTheListedUsersOnly)
{
    // Each case asks for user 4 and method 2. Ids in the lists count only as text: Array{2} does
    // not restrict method 2, and Array{4} does not admit user 4. A bare "2" for the methods
    // restricts nothing, while a bare "4" for the users admits nobody.
    const struct {
        Value methods;
        Value users;
        bool allowed;
    } cases[] = {
        {Array{"2"}, Array{"3"}, false}, {List{"2"}, List{"3", "4"}, true}, {Array{2}, Array{"3"}, true},
        {Array{"2"}, Array{4}, false},   {Array{"2"}, "4", false},          {"2", Array{}, true},
    };
    for (const auto &[methods, users, allowed] : cases) {
        app.rainbow.assign(
            {Record{}, Record{{"status_payment_method_ids", methods}, {"status_user_ids", users}}});
        EXPECT_EQ(UserProvider::RainbowPaymentForUser(4, 2), allowed) << describe(app.rainbow).toStdString();
    }
}

} // namespace
} // namespace qor::test
