/*
 * Works through the settings tab and checks that each choice is stored, shown and, where it
 * matters, sent on. The fixture opens the tab before a test begins, and the tests compare the
 * controls on screen with what AppMobileMaster reads back. The later tests run the printer test
 * and the synchronisation against a register that misbehaves. These must end with a screen at
 * rest, and a sync that gets no usable payment methods must leave the known ones alone.
 */
#include "screens/ScreenTest.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"

namespace qor::test {
namespace {

using namespace std::chrono_literals;

class SettingsTab : public ScreenTest {
protected:
    SettingsTab()
    {
        openTabbedSet();
        tap("TabBar/Settings");
    }

    // Leaves the tab and comes back, so that a check sees what the tab shows on its return and not
    // just what the last tap left there.
    void showAgain()
    {
        tap("TabBar/Groups");
        tap("TabBar/Settings");
    }
};

} // namespace

TEST_F(SettingsTab, EachOptionIsStoredForTheUserAndShownAgain)
{
    // Each box is paired with its key in the stored data, and the two names mostly differ.
    const std::pair<QString, const char *> options[] = {{"chk_order_self", "ordersSelf"},
                                                        {"chk_articles_merge", "articlesMerge"},
                                                        {"chk_article_add", "articleAdd"},
                                                        {"PAXPayment", "PAXPayment"}};
    EXPECT_EQ(AppMobileMaster::ReadData()["ordersSelf"], "1::false");
    for (const auto &[box, key] : options) {
        SCOPED_TRACE(key);
        // The label's colour is the only sign of the state read here: grey AAAAAA for off and
        // white FFFFFF for on.
        EXPECT_EQ(color(box + "/labelDisplay"), QColor(0xAAAAAA));
        tap(box);
        EXPECT_EQ(AppMobileMaster::ReadData()[key], "1::true");
        showAgain();
        EXPECT_EQ(color(box + "/labelDisplay"), QColor(0xFFFFFF));
        // Switching off again tests the other direction too, and shows that a stored option is
        // overwritten with 1::false and not removed.
        tap(box);
        EXPECT_EQ(AppMobileMaster::ReadData()[key], "1::false");
    }
}

TEST_F(SettingsTab, ALanguageIsStoredAndRelabelsTheScreenAndTheTabs)
{
    EXPECT_EQ(property("en/flag", "opacity"), 1.0);
    screenshot("settings-tab");
    tap("sl");
    EXPECT_EQ(describe(AppMobileMaster::ReadData(StoreKey::Language)), R"({id: "sl"})");
    // The flag of the chosen language is fully opaque and the others are dimmed to 0.25, so the
    // two checks together prove that the mark has moved.
    EXPECT_EQ(property("en/flag", "opacity"), 0.25);
    EXPECT_EQ(property("sl/flag", "opacity"), 1.0);

    // The tab's label may change later than the setting is stored, so this check waits for it.
    EXPECT_TRUE(eventually([&] { return text("TabBar/Settings") == "Nastavitve"; }));
    EXPECT_EQ(text("PAXPayment"), "Plačilo s kartico na tem terminalu");
    resize(1280, 800);
    screenshot("settings-tab-wide");
}

TEST_F(SettingsTab, AThemeIsStoredForTheNextStart)
{
    // Goes to theme 1 and back to 0, so each choice is a real change and the test ends on the
    // default.
    for (const int id : {1, 0}) {
        choose("theme", id);
        EXPECT_EQ(AppMobileMaster::ReadData(StoreKey::Theme), id);
        EXPECT_EQ(dialogTitle(), "Theme change");
        EXPECT_EQ(dialogMessage(), "Please restart app for new theme.");
        tapDialog();
        EXPECT_EQ(text("theme"), id == 1 ? "Vuvov OZU" : "Default");
    }
    showAgain();
    // On return the box has no entry selected, although theme 0 is stored.
    EXPECT_EQ(property("theme", "currentIndex"), -1);
}

TEST_F(SettingsTab, TheRegisterTestStaysEnabledWhateverThePrinter)
{
    EXPECT_EQ(names("printerTest*"), QStringList({"printerTest", "printerTestsunmi", "printerTestPax"}));
    for (int printer = 0; printer < app.printers.size(); ++printer) {
        choose("printers", printer);
        EXPECT_TRUE(isEnabled("printerTest"));
        // Each of these two buttons belongs to one printer: index 0 enables the first, index 1 the
        // second, and any further printer neither.
        EXPECT_EQ(isEnabled("printerTestsunmi"), printer == 0);
        EXPECT_EQ(isEnabled("printerTestPax"), printer == 1);
    }
    // Whatever the register says of its test page, the box that tells it rests, and so does the tab after it.
    for (const Fault fault : {Fault::ErrorCode, Fault::ErrorName}) {
        standIn.misbehave({.fault = fault, .type = "PrinterTest"});
        tap("printerTest");
        // Checked here with the answer still on screen and once more below after the dialog is
        // closed, since either state could keep an animation running.
        EXPECT_EQ(framesAtRest(), 0);
        if (fault == Fault::ErrorCode) {
            EXPECT_EQ(dialogTitle(), "Printer test error!");
            tapDialog();
        }
        EXPECT_EQ(framesAtRest(), 0);
    }
}

// Taken for none, payment methods answered without their list would leave nothing to pay with, and the tab
// would say nothing.
TEST_F(SettingsTab, ASynchronisationThatGetsNoListOfPaymentMethodsSaysSoAndKeepsThem)
{
    // Kept as text before the first fault, so that any change to the list shows up in the later
    // comparisons.
    const QString payments = describe(app.payments);
    for (const int code : {0, 1, 2}) { // {}, {payload: null} and a payload that is no list
        SCOPED_TRACE(code);
        standIn.misbehave({.fault = Fault::NoPayload, .type = "PaymentMethods", .code = code});
        tap("sync");
        ASSERT_TRUE(
            eventually([&] { return text("MessageOverlay/message") == Lang::labels("sync_unreadable"); }));
        // PaymentMethods being the last request shows that the synchronisation stops at the
        // unreadable reply and does not go on to further lists.
        EXPECT_EQ(standIn.requestTypes().last(), "PaymentMethods");
        EXPECT_EQ(describe(app.payments), payments);
        if (code == 1)
            screenshot("tabbed-settings-sync-unreadable");
        tapBackdrop();
        EXPECT_TRUE(disappears("MessageOverlay"));
    }
    // With the fault used up, the same tap now runs to its end, so the failed attempts do not
    // block a later one.
    tap("sync");
    awaitEvent("SynchronizeTables.COMPLETE");
    EXPECT_TRUE(disappears("MessageOverlay"));
    EXPECT_EQ(describe(app.payments), payments);
}

TEST_F(SettingsTab, AnEmptyAddressIsStoredAsItIs)
{
    // The two expected texts differ by one blank: two stand before RAM until the test clock has
    // moved on by a second, and one after that.
    EXPECT_TRUE(text("status").contains("sec.  RAM:"));
    clock.advance(1s);
    EXPECT_TRUE(text("status").contains("sec. RAM:"));

    fill("ip", "");
    tap("sync");
    EXPECT_EQ(AppMobileMaster::ReadData()["serverIP"], "");
    EXPECT_TRUE(isShown("MessageOverlay"));
}

} // namespace qor::test

namespace qor::test {

TEST_F(SettingsTab, ASynchronisationThatBreaksOffRests)
{
    for (const Fault fault : {Fault::Refuse, Fault::CloseEarly, Fault::ErrorName, Fault::NeverAnswer}) {
        SCOPED_TRACE(int(fault));
        // The fault stays for the whole round in case the request is repeated, and is lifted at
        // the end so that it does not reach the next round.
        standIn.misbehave({.fault = fault, .type = "UserPermissions", .times = standin::Always});
        tap("sync");
        // A refused caller is never seen, but is soon told.
        ASSERT_TRUE(eventually([&] {
            return fault == Fault::Refuse ? !isShown("loading") : standIn.count("UserPermissions") > 0;
        }));
        // A request that is never answered ends only by time. Moving the test clock gets there
        // without waiting eight real seconds.
        clock.advance(8s);
        nextFrame();
        tapBackdrop();
        EXPECT_FALSE(isShown("MessageOverlay"));
        EXPECT_FALSE(isShown("loading"));
        if (fault == Fault::ErrorName)
            screenshot("tabbed-settings-sync-broken");
        EXPECT_EQ(framesAtRest(), 0);
        standIn.behave();
    }
}

} // namespace qor::test
