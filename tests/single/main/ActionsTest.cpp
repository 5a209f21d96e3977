/*
 * Presses the main screen's action buttons and checks what each one answers: a refusal mark, a
 * popup or another view. The fixture opens the single set on construction, so a test starts on an
 * order without lines. Tests that need a selected line tap an article first.
 */
#include "single/main/MainScreenTest.h"

namespace qor::test {

using namespace demo::article;
using Vibrations = QList<QList<int>>;

class Actions : public MainScreenTest {
protected:
    Actions() { openSingleSet(); }

    // The vibrations are emptied first so that the comparison holds for this tap alone: exactly
    // one alert signal. The second that passes at the end keeps one refusal apart from the next.
    void expectRefusal(const QString &button, const QString &mark)
    {
        SCOPED_TRACE(button.toStdString());
        device.vibrations.clear();
        tap(button);
        EXPECT_EQ(text("AlertMark"), mark);
        EXPECT_EQ(bounds("AlertMark").center(), bounds("pos_order").center());
        EXPECT_EQ(device.vibrations, Vibrations{AppVars::SIGNAL_ALERT});
        EXPECT_EQ(currentView(), "MainView");
        clock.advance(std::chrono::seconds(1));
    }
};

TEST_F(Actions, WhatCannotBeDoneNowIsAnsweredByAMarkOverTheLines)
{
    for (const char *button : {"btn_customer", "btn_edit", "btn_delete", "btn_save", "btn_payment"})
        expectRefusal(button, "?");

    tap(tile(Espresso));

    expectRefusal("btn_open", "!");
}

TEST_F(Actions, EachButtonOpensItsPopupOverTheScreen)
{
    tap(tile(Espresso));
    const struct {
        QString button;
        QString popup;
        QString closedBy; ///< Empty for the backdrop.
    } cases[] = {
        {"btn_edit", "ArticlePopup", "btn_cancel"},
        {"btn_payment", "PaymentPopup", ""},
        {"btn_customer", "CustomerPopup", ""},
    };
    for (const auto &[button, popup, closedBy] : cases) {
        tap(button);
        EXPECT_TRUE(isShown(popup)) << popup.toStdString();
        closedBy.isEmpty() ? tapBackdrop() : tap(closedBy);
        EXPECT_FALSE(isShown(popup));
        // Closing a popup leaves row 0 selected, so the cases can run one after the other on a
        // single line.
        EXPECT_EQ(selectedRow(), 0);
    }
}

TEST_F(Actions, ALongPressOnAnArticleAddsOneLineAndEditsIt)
{
    longPress(tile(Espresso));

    EXPECT_EQ(device.vibrations,
              (Vibrations{AppVars::SIGNAL_APPLY, AppVars::SIGNAL_UP, AppVars::SIGNAL_MINI}));
    // One plus takes the new line from 1 to 2, and 2 × 1,60 gives 3,20. A second line would add
    // its own labels to the list.
    tap("ArticlePopup/btn_plus");
    tap("ArticlePopup/btn_apply");
    EXPECT_EQ(labelsIn("pos_order"), (QStringList{"2", "Espresso", "3,20"}));
    EXPECT_EQ(hits(Espresso), "2×");
    EXPECT_EQ(text("pos_total"), "3,20 EUR");
}

TEST_F(Actions, OnlyALongPressOnTheNameOpensTheSettingsAndTheScreenIsRebuiltAfterThem)
{
    tap(tile(Espresso));
    tap(group(demo::group::Tea));
    tap("info_user");
    EXPECT_EQ(currentView(), "MainView");

    longPress("info_user");
    ASSERT_EQ(currentView(), "Settings2View");
    // Arrives while the settings are shown, so the glow at the end proves that the rebuilt screen
    // takes up messages the app already holds.
    app.Messages.addItem(Record());
    tap("btn_back");

    EXPECT_TRUE(property("btn_most", "selected").toBool());
    EXPECT_EQ(hits(Espresso), "1×");
    EXPECT_TRUE(isShown("info_msg/glow"));
}

} // namespace qor::test
