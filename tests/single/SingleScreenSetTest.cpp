#include "single/main/MainScreenTest.h"

namespace qor::test {

using namespace demo::article;

using SingleScreenSet = MainScreenTest;

TEST_F(SingleScreenSet, OpensOnTheMainScreenWithoutTabs)
{
    openSingleSet();

    EXPECT_TRUE(isShown("MainView"));
    EXPECT_FALSE(isShown("SplashView"));
    EXPECT_FALSE(isShown("TabBar"));
}

TEST_F(SingleScreenSet, NoScreenDrawsAFrameWhileNobodyTouchesIt)
{
    openSingleSet();
    app.printerSelected = app.printers.at(0).asRecord();
    const auto expectAtRest = [this](const char *screen) { EXPECT_EQ(framesAtRest(), 0) << screen; };
    expectAtRest("an empty order");
    tap(tile(Espresso));
    tap(group(demo::group::Beer));
    expectAtRest("a group");
    // Once the message popup has closed, the main screen's button pulses until the message is deleted. It
    // rests while anything lies over the screen.
    const Record message{{"time", "17:58"}, {"description", "S1"}};
    app.Messages.addItem(Record{{"app", "Grill"}, {"payload", message}});

    // The button that opens each, and the one that closes it where the back key does not; "" for a tap beside
    // it.
    const struct {
        const char *button, *popup, *close;
    } popups[] = {
        {"info_msg", "MessagePopup", ""},          {"btn_search", "SearchPopup", "btn_close"},
        {"btn_customer", "CustomerPopup"},         {"btn_payment", "PaymentPopup"},
        {"btn_save", "TablesPopup", "btn_cancel"}, {"btn_edit", "ArticlePopup"},
    };
    for (const auto &[button, popup, close] : popups) {
        tap(row(0));
        tap(button);
        ASSERT_TRUE(appears(popup)) << popup;
        expectAtRest(popup);
        if (!close)
            pressBack();
        else
            *close ? tap(popup + QStringLiteral("/") + close) : tapBackdrop();
        ASSERT_TRUE(disappears(popup)) << popup;
    }
    ASSERT_TRUE(isShown("info_msg/glow"));
    MessageBox::alert("selectPrinter");
    expectAtRest("a dialog");
    tapDialog();
    longPress("info_user");
    expectAtRest("the settings");
}

} // namespace qor::test
