/*
 * Checks the message button and its popup: the glow, the border, the selection and the way texts
 * are shown. One test lets a kitchen finish an order, while the others put records straight into
 * app.Messages. Either way the button and the popup have to follow the app's messages.
 */
#include "screens/ScreenTest.h"
#include "standin/kitchen/Kitchen.h"

namespace qor::test {

class Messages : public ScreenTest {
protected:
    Messages() { openSingleSet(); }

    void receive(const QString &description, const Value &user = {})
    {
        const Record payload{{"time", "17:58"}, {"description", description}, {"user_name", user}};
        app.Messages.addItem(Record{{"app", "Grill"}, {"payload", payload}});
    }

    bool glows() { return isShown("info_msg/glow"); }
    bool borderBecomes(const QColor &expected)
    {
        return eventually([&] { return color("info_msg", "borderColor") == expected; });
    }
};

TEST_F(Messages, AFinishedOrderMakesTheButtonGlowUntilItsMessageIsDeleted)
{
    EXPECT_TRUE(borderBecomes(Qt::black));
    // The optional lets the test end the kitchen midway with reset(), after which the border has
    // to turn black again.
    std::optional<standin::Kitchen> kitchen(demo::VenueId);
    ASSERT_TRUE(borderBecomes(QColor(0x87CEEB)));
    // The kitchen must have found the terminal before it finishes the order, or the message would
    // have no receiver.
    ASSERT_TRUE(eventually([&] { return kitchen->neighbourCount() == 1; }));
    EXPECT_FALSE(glows());

    const Values ticket{Record{{"qty", 2}, {"article_name", "Fish & chips"}}};
    kitchen->finish({801, "S1", demo::TerminalId, demo::Manager.id, "Manager", ticket});

    ASSERT_TRUE(appears("info_msg/glow"));
    EXPECT_EQ(device.vibrations.last(), (QList{200, 250, 300, 350, 800}));
    tap("info_msg");
    screenshot("messages");
    EXPECT_EQ(text("msgDetail"), "S1\n2 × Fish & chips");
    tapBackdrop();
    // Reading the message is not enough; the glow stays until the delete.
    EXPECT_TRUE(glows());

    tap("info_msg");
    tap("MessagePopup/btn_delete");
    tapBackdrop();
    EXPECT_FALSE(glows());
    kitchen.reset();
    EXPECT_TRUE(borderBecomes(Qt::black));
}

TEST_F(Messages, DeletingSelectsTheNextThenTheLastThenNone)
{
    for (const char *description : {"one", "two", "three"})
        receive(description);
    tap("info_msg");
    EXPECT_EQ(text("msgDetail"), "one");
    tap("messages/row:1");
    EXPECT_EQ(text("msgDetail"), "two");

    // With "two" selected, the first delete moves on to "three". That is now the last row, so the
    // next delete falls back to "one", and the final one leaves nothing selected.
    for (const char *next : {"three", "one"}) {
        tap("MessagePopup/btn_delete");
        EXPECT_EQ(text("msgDetail"), next);
    }
    tap("MessagePopup/btn_delete");

    EXPECT_TRUE(app.Messages.isEmpty());
    EXPECT_TRUE(isShown("MessagePopup/emptyMsg"));
    EXPECT_FALSE(isShown("msgControls"));
}

TEST_F(Messages, TheSelectionStaysWithItsMessageWhenTheOldestGoes)
{
    for (const char *description : {"one", "two", "three"})
        receive(description);
    tap("info_msg");
    tap("messages/row:1");

    // This moves "two" from index 1 to index 0. A selection kept by index would now show "three",
    // and the delete would take the wrong message.
    app.Messages.removeItemAt(0);
    EXPECT_EQ(text("msgDetail"), "two");
    tap("MessagePopup/btn_delete");
    EXPECT_EQ(text("msgDetail"), "three");
    EXPECT_EQ(app.Messages.size(), 1);
}

TEST_F(Messages, AnOpenPopupFollowsTheTimeAndNewMessages)
{
    tap("info_msg");
    EXPECT_EQ(text("txt_clock"), "18:05 - Sreda 24.12.");

    receive("one", "Twelve chars");
    receive("two", "Thirteen char");
    receive("three");
    clock.advance(std::chrono::minutes(1));
    tap("MessagePopup/btn_delete"); // Nothing is selected yet.

    EXPECT_EQ(text("txt_clock"), "18:06 - Sreda 24.12.");
    // Twelve characters fit, and from the thirteenth on an ellipsis takes their place. All three
    // rows are still here, since a delete without a selection removes nothing.
    EXPECT_EQ(texts("userLabel"), (QStringList{"Twelve chars", "Thirteen cha…", ""}));
    EXPECT_EQ(text("row:0/timeLabel") + text("row:0/appLabel"), "17:58Grill");
    EXPECT_FALSE(isShown("MessagePopup/emptyMsg"));
}

TEST_F(Messages, ADescriptionIsFormattedButLoadsNothing)
{
    receive("<b>S1</b><img src='file:///etc/passwd'><a href='http://127.0.0.1/'>ready</a>", "<img src=x>");

    tap("info_msg");

    // The text property holds the label's markup: the bold tag stays, the image goes and the link
    // leaves only its words. The user name is shown literally instead, tag and all.
    for (const char *label : {"msgDetail", "descriptionLabel"})
        EXPECT_EQ(property(label, "text").toString(), "<b>S1</b>ready");
    EXPECT_EQ(text("userLabel"), "<img src=x>");
}

} // namespace qor::test
