#include "platform/config/Configuration.h"
#include "screens/ScreenTest.h"
#include "services/language/Lang.h"
#include "services/package/AppInfo.h"
#include "services/store/AppMobileMaster.h"
#include "shell/invoicing/PrintIntent.h"

namespace qor::test {
namespace {

using namespace std::chrono_literals;

enum Printer { Sunmi, Pax, Saturn, Bar, Network, Office };

class SingleSettings : public ScreenTest {
protected:
    void open(const demo::User &user = demo::Manager)
    {
        openSingleSet(user);
        show();
    }

    // Kept apart from open() so that a test can change the stored data between logging in and
    // showing the view.
    void show() { longPress("info_user"); }

    // Reads the data afresh at every call, so a value held only in the view or in memory does not
    // pass for a stored one.
    static Value stored(const char *key) { return AppMobileMaster::ReadData()[key]; }
    bool isTicked(const QString &box) { return property(box, "checked").toBool(); }

    // The pattern also matches the plain "printerTest" used for the register's printers. Disabled
    // buttons are dropped, which leaves the names that can be tapped.
    QStringList enabledTests()
    {
        QStringList enabled = names("printerTest*");
        enabled.removeIf([this](const QString &name) { return !isEnabled(name); });
        return enabled;
    }

    // Changes the right at the register only. A view that is already open keeps the old right
    // until the next synchronisation.
    void withdrawTakeOver()
    {
        for (const Value &right : standIn.venue().permissions) {
            if (describe(right).contains("TABLE_take_over_user"))
                right.asRecord().set("access_type", 0);
        }
    }
};

} // namespace

TEST_F(SingleSettings, ShowsWhoIsLoggedInAndAStatusThatTicks)
{
    open();
    EXPECT_EQ(text("Settings2View/title"), "Manager [Terminal 1]");
    EXPECT_EQ(text("ip"), "127.0.0.1");
    EXPECT_TRUE(log().contains("INFO: function _addHandler, view: Settings2View"));
    screenshot("settings-single");

    // The long press has taken a second already.
    clock.advance(64s);
    // The clock starts at 18:05:00; one second for the press and 64 more give 18:06:05 and a
    // running time of 65 seconds.
    EXPECT_EQ(text("status"), "24.12.2025 18:06:05\nLast Synchronization: 24.12.2025 18:05:00\n"
                              "Running for 65 sec. RAM: 48.00 MB [ver."
                                  + AppVars::getAppInfo()["version"].toString() + "]");
    // Setting the device's time moves the time shown, not how long the terminal has run.
    for (const auto jump : {-1h, 2h}) {
        // Both jumps start from the current time, so together they move it one hour ahead. With a
        // second after each, 18:06:05 becomes 19:06:07, while the running time only grows from 65
        // to 67.
        clock.setWallClock(clock.now().addSecs(std::chrono::seconds(jump).count()));
        clock.advance(1s);
    }
    EXPECT_TRUE(text("status").startsWith("24.12.2025 19:06:07\n")) << text("status").toStdString();
    EXPECT_TRUE(text("status").contains("Running for 67 sec. RAM:")) << text("status").toStdString();

    tap("btn_back");
    EXPECT_EQ(currentView(), "MainView");
}

TEST_F(SingleSettings, EachOptionIsStoredForTheUserAndShownAgain)
{
    openSingleSet();
    const std::pair<QString, const char *> options[] = {{"chk_order_self", "ordersSelf"},
                                                        {"chk_graphical_tables", "graphicalTables"},
                                                        {"PAXPayment", "PAXPayment"}};
    for (const auto &[box, key] : options) {
        SCOPED_TRACE(key);
        // The part before the colons is the user's id. The manager has id 1, so a value of user 11
        // must not count, although it begins with the same digit.
        AppVars::ClientData.set(key, "11::true");
        show();
        EXPECT_FALSE(isTicked(box));
        EXPECT_EQ(color(box + "/labelDisplay"), QColor(0x787878));
        tap(box);
        EXPECT_EQ(stored(key), "1::true");

        // Leaving and showing the view again makes the box take its state from the stored value
        // instead of from the tap.
        pressBack();
        show();
        EXPECT_EQ(color(box + "/labelDisplay"), QColor(0xFFFFFF));
        tap(box);
        EXPECT_EQ(stored(key), "1::false");
        pressBack();
    }
}

TEST_F(SingleSettings, AWaiterWhoMayNotTakeOverKeepsToTheirOwnOrders)
{
    openSingleSet(demo::Waiter);
    // This value belongs to user 1, whereas the waiter has id 2.
    AppVars::ClientData.set("ordersSelf", "1::false");
    show();
    // The box is locked, so the tap must not untick it, and the forced choice is stored under the
    // waiter's own id.
    tap("chk_order_self");
    EXPECT_TRUE(isTicked("chk_order_self"));
    EXPECT_FALSE(isEnabled("chk_order_self"));
    EXPECT_EQ(stored("ordersSelf"), "2::true");
}

TEST_F(SingleSettings, EachPrinterEnablesItsOwnTest)
{
    open();
    EXPECT_EQ(property("printers", "currentIndex"), -1);
    // With no printer chosen the plain test stays enabled, so that tapping it can explain what is
    // missing; nothing is sent.
    EXPECT_EQ(enabledTests(), QStringList{"printerTest"});
    tap("printerTest");
    EXPECT_EQ(dialogTitle(), "Select printer");
    EXPECT_EQ(dialogMessage(), "Select your printer first.");
    tapDialog();
    EXPECT_EQ(standIn.count("PrinterTest"), 0);

    // Printers on the device each have a test button of their own, two of the register's printers
    // share the plain one, and the office printer has none.
    const struct {
        Printer printer;
        QString label;
        QStringList enabled;
    } cases[] = {
        {Sunmi, "Printer: SUNMI - printer on this device", {"printerTestsunmi"}},
        {Pax, "Printer: PAX A920 - printer on this device", {"printerTestPax"}},
        {Saturn, "Printer: CASTLES SATURN1000 - printer on this device", {"printerTestSATURN1000"}},
        {Bar, "Printer: Bar printer", {"printerTest"}},
        {Network, "Printer: Terrace printer (LPR)", {"printerTest"}},
        {Office, "Printer: Office printer", {}},
    };
    for (const auto &[printer, label, enabled] : cases) {
        choose("printers", printer);
        EXPECT_EQ(text("printers"), label);
        EXPECT_EQ(enabledTests(), enabled);
        EXPECT_EQ(describe(AppMobileMaster::ReadData(StoreKey::Printer)), describe(app.printers.at(printer)));
    }
}

TEST_F(SingleSettings, TestPrintsReachTheRegisterAndThePrintingApp)
{
    const QString qr = Configuration::current().webAddress = "https://vendor.example/";
    // Accented letters, quotes, an equals sign and a semicolon show whether the text survives
    // being packed into an intent.
    const QString page = "TEST\nšđčćžŠĐČĆŽ '=\";";
    open();
    choose("printers", Sunmi);
    tap("printerTestsunmi");
    choose("printers", Pax);
    tap("printerTestPax");
    choose("printers", Saturn);
    tap("printerTestSATURN1000");
    const QString cardTerminal = cardTerminalIntent(page, qr, {});
    // Both card terminals get the same intent, hence its second appearance in the list.
    EXPECT_EQ(device.intents, QStringList({sunmiIntent(page, qr), cardTerminal, cardTerminal}));

    choose("printers", Bar);
    tap("printerTest");
    EXPECT_EQ(dialogTitle(), "Printer test OK");
    // This printer is not on the device, so its test goes to the register as a request holding the
    // printer's whole record.
    EXPECT_EQ(describe(standIn.last("PrinterTest")), describe(app.printers.at(Bar)));
}

TEST_F(SingleSettings, SynchronisingBringsTheNewRightsAndPrinters)
{
    open();
    choose("printers", Network);
    withdrawTakeOver();
    // Removing the first printer moves the chosen one from index 4 to 3. The selection must follow
    // the printer, not the index, or the text would afterwards name the office printer.
    standIn.venue().printers.removeItemAt(0);
    standIn.misbehave({.fault = Fault::Hold, .type = "Settings"});

    fill("ip", "localhost");
    // Enter only puts the keyboard away; the new address is stored when "sync" is tapped.
    pressEnter();
    EXPECT_FALSE(hasKeyboard("ip"));
    EXPECT_EQ(stored("serverIP"), "127.0.0.1");
    tap("sync");
    EXPECT_EQ(stored("serverIP"), "localhost");
    EXPECT_TRUE(labelsIn("MessageOverlay").contains("Connecting to localhost"));
    EXPECT_TRUE(isShown("loading"));

    ASSERT_TRUE(eventually([&] { return standIn.heldCount() == 1; }));
    standIn.release();
    ASSERT_TRUE(disappears("MessageOverlay"));
    EXPECT_FALSE(isShown("loading"));
    EXPECT_TRUE(isTicked("chk_order_self"));
    EXPECT_FALSE(isEnabled("chk_order_self"));
    EXPECT_EQ(text("printers"), "Printer: Terrace printer (LPR)");
    EXPECT_EQ(text("ip"), "localhost");
}

TEST_F(SingleSettings, ASynchronisationThatEndsAfterLeavingStillWithdrawsARight)
{
    open();
    withdrawTakeOver();
    standIn.misbehave({.fault = Fault::Hold, .type = "Settings"});
    tap("sync");
    ASSERT_TRUE(eventually([&] { return standIn.heldCount() == 1; }));
    clock.advance(8s);
    tapBackdrop();
    // The view is left while the reply is still held, so storing the withdrawn right cannot depend
    // on the view being open.
    tap("btn_back");

    standIn.release();
    // The held reply is handled some time after its release, so the stored value is read only
    // after this event.
    awaitEvent("SynchronizeTables.COMPLETE");
    EXPECT_EQ(stored("ordersSelf"), "1::true");
}

TEST_F(SingleSettings, AFailedSynchronisationCanBeTappedAwayAndTriedAgain)
{
    open();
    standIn.misbehave({Fault::Refuse});
    tap("sync");
    ASSERT_TRUE(disappears("loading"));
    EXPECT_TRUE(isShown("MessageOverlay"));
    clock.advance(8s);
    tapBackdrop();

    standIn.behave();
    tap("sync");
    EXPECT_TRUE(disappears("MessageOverlay"));
    // The refused attempt never got as far as asking for the rights, so only the second one
    // counts.
    EXPECT_EQ(standIn.count("UserPermissions"), 1);
}

TEST_F(SingleSettings, ASynchronisationThatGetsAnUnreadableListSaysSo)
{
    open();
    // Remembered to show that a failed synchronisation keeps the methods the app already had.
    const qsizetype payments = app.payments.size();
    // Payment methods answered without their list would leave nothing to pay with.
    for (const auto &[fault, type] : {std::pair(Fault::Garbage, "Articles"),
                                      {Fault::OtherType, "Articles"},
                                      {Fault::NoPayload, "PaymentMethods"}}) {
        SCOPED_TRACE(int(fault));
        standIn.misbehave({fault, type});
        tap("sync");
        ASSERT_TRUE(
            eventually([&] { return text("MessageOverlay/message") == Lang::labels("sync_unreadable"); }));
        clock.advance(1min);
        EXPECT_EQ(text("MessageOverlay/message"), Lang::labels("sync_unreadable"));
        if (fault == Fault::Garbage)
            screenshot("settings-sync-unreadable");
        tapBackdrop();
        EXPECT_TRUE(disappears("MessageOverlay"));
        EXPECT_EQ(app.payments.size(), payments);
    }
    // No behave() is needed before this attempt: a fault armed for one type of request is used up
    // once it has struck.
    tap("sync");
    awaitEvent("SynchronizeTables.COMPLETE");
    EXPECT_TRUE(disappears("MessageOverlay"));
}

} // namespace qor::test
