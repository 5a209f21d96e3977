/*
 * Drives the message boxes and the wait overlay over two sample views, one shown alone and one
 * pushed onto Groups. The fixture opens both views and empties the journal they share. Input that
 * gets past an overlay reaches a view and leaves a note, so an empty journal at the end of a test
 * shows that nothing got through.
 */
#include "samples/Samples.h"
#include "services/dialogs/MessageOverlay.h"

#include <QCoreApplication>
#include <QQuickWindow>

using namespace std::chrono_literals;

namespace qor::test {

class NoticeForms : public SampleTest {
public:
    NoticeForms()
    {
        workspace().showAlone(viewFactory<SampleView>(app, 0));
        workspace().Groups.push(viewFactory<SampleView>(app, 1));
        // Drops what the views noted while they were being opened, so a later check sees only
        // notes made since.
        takeJournal();
    }

    QVariant askKeyboard(Qt::InputMethodQuery query)
    {
        nextFrame();
        QInputMethodQueryEvent event(query);
        // An input method asks the focused item in the same way: the event carries the question
        // out and brings the answer back, because sendEvent returns only after delivery.
        QCoreApplication::sendEvent(window().focusObject(), &event);
        return event.value(query);
    }
};

TEST_F(NoticeForms, EachKindOfBoxShowsItsButtonsAndRaisesTheirEvents)
{
    const std::tuple<QString, QStringList, QString, QString> cases[] = {
        {MessageBox::MB_OK, {"btn_ok"}, "btn_ok", "messageBoxOK"},
        {MessageBox::MB_OKCANCEL, {"btn_ok", "btn_cancel"}, "btn_cancel", "messageBoxCANCEL"},
        {MessageBox::MB_YESNO, {"btn_yes", "btn_no"}, "btn_yes", "messageBoxYES"},
        {MessageBox::MB_YESNO, {"btn_yes", "btn_no"}, "btn_no", "messageBoxNO"},
    };
    // MB_YESNO comes twice because a tap closes the box, so each answer needs a box of its own.
    for (const auto &[kind, buttons, tapped, answer] : cases) {
        int heard = 0;
        MessageBox::show(kind, "Move the order", "Move <all> of it\nto another table?")
            .on(answer, [&](const Event &) { ++heard; })
            .detach();
        EXPECT_EQ(names("MessageBox/btn_*"), buttons);
        EXPECT_FALSE(isShown("MessageBox/input"));
        screenshot("box-" + kind);

        tapDialog(tapped);
        EXPECT_EQ(heard, 1);
        EXPECT_FALSE(isShown("MessageBox"));
    }
}

TEST_F(NoticeForms, ABoxAsksForItsKeyboardAndMasksAPin)
{
    MessageBox &discount = MessageBox::show(MessageBox::MB_OK, "Discount", "", "0", MessageBox::MB_ALERT,
                                            MessageBox::Keyboard::Number);
    EXPECT_TRUE(askKeyboard(Qt::ImHints).toInt() & Qt::ImhFormattedNumbersOnly);

    // This box opens over the discount box, which stays open beneath it.
    MessageBox &pin = MessageBox::show(MessageBox::MB_OK, "Log in", "", "PIN", MessageBox::MB_ALERT,
                                       MessageBox::Keyboard::Pin);
    type("1234");
    EXPECT_EQ(pin.inputData(), "1234");
    // 4 is the last digit typed, the one that a field with delayed masking would leave readable
    // longest.
    EXPECT_FALSE(window().focusObject()->property("displayText").toString().contains('4'));

    pin.Close();
    clock.advance(200ms);
    type("15");
    // Keys go to the lower box again, and it holds just "15": neither the PIN nor the "0" from the
    // call is mixed in.
    EXPECT_EQ(discount.inputData(), "15");
}

TEST_F(NoticeForms, TheWaitOverlaySwallowsInputUntilItOffersToClose)
{
    app.WaitForServerComplete("Saving the order...", "S1 [Salon]");
    screenshot("wait");
    type("x");
    pressBack();
    tapPoint(bounds("slide").center());
    EXPECT_EQ(labelsIn("MessageOverlay"), QStringList({"Saving the order...", "S1 [Salon]"}));
    EXPECT_EQ(text("field"), "");

    // The test clock runs on from the opening: at 4 s the panel has changed colour, at 8 s the
    // hint offers to close.
    clock.advance(4s);
    EXPECT_EQ(color("MessageOverlay/panel"), QColor(0xEE5544));
    screenshot("wait-long");
    clock.advance(4s);
    EXPECT_EQ(text("MessageOverlay/hint"), "Tap to close");

    MessageBox::alert("selectPrinter");
    screenshot("box-over-wait");
    EXPECT_FALSE(isShown("MessageOverlay/panel"));
    tapDialog();
    EXPECT_TRUE(isShown("MessageOverlay/panel"));
    tap("MessageOverlay");
    EXPECT_FALSE(isShown("MessageOverlay"));
    // Neither the key, the back press and the tap on "slide", nor the tap that closed the overlay,
    // made a view note anything.
    EXPECT_EQ(takeJournal(), "");
}

} // namespace qor::test
