/*
 * Checks how message boxes answer, wait and leave the shared MessageBoxStack, on a clock that
 * moves only when a test advances it. A button raises an event and, unless the box is a prompt
 * waiting for its caller, closes the box 200 ms later. A model tester watches the stack meanwhile,
 * so insertions and removals also have to follow the rules of Qt's item models.
 */
#include "services/ServicesTest.h"
#include "services/dialogs/MessageBoxStack.h"

#include <QAbstractItemModelTester>
#include <QPointer>

using namespace std::chrono_literals;

namespace qor::test {
namespace {

class Dialog : public ServicesTest {
protected:
    // The "0" does not count as input: inputData stays empty until something is set.
    static MessageBox &showPrompt()
    {
        return MessageBox::show(MessageBox::MB_OKCANCEL, "Discount", "How much?", "0");
    }

    MessageBoxStack &stack = MessageBoxStack::instance();
    QAbstractItemModelTester modelCheck{&stack, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(Dialog, EachButtonRaisesItsAnswerAndClosesTheBox200msLater)
{
    const std::pair<void (MessageBox::*)(), const char *> buttons[] = {
        {&MessageBox::ok, "messageBoxOK"},
        {&MessageBox::cancel, "messageBoxCANCEL"},
        {&MessageBox::yes, "messageBoxYES"},
        {&MessageBox::no, "messageBoxNO"}};
    for (const auto &[button, answer] : buttons) {
        SCOPED_TRACE(answer);
        const QPointer box = &MessageBox::show(MessageBox::MB_YESNO, "Title", "Text");
        int heardWhileOpen = 0;
        // Counts only while the box is not closing, so a 1 proves that the answer was raised once
        // and before closing began.
        box->on(answer, [&](const Event &) { heardWhileOpen += box->isClosing() ? 0 : 1; }).detach();

        std::invoke(button, *box);
        clock.advance(199ms);
        EXPECT_EQ(heardWhileOpen, 1);
        EXPECT_EQ(stack.top(), box.data());
        clock.advance(1ms);
        EXPECT_EQ(stack.top(), nullptr);
        // The box leaves the stack first and is deleted later, from the event loop.
        EXPECT_TRUE(eventually([&] { return box.isNull(); }));
    }
}

TEST_F(Dialog, ADoubleTapActsOnceAndClosesOnlyItsOwnBox)
{
    const MessageBox &below = showPrompt();
    MessageBox &alert = MessageBox::alert("unauthorized");
    int raised = 0;
    int acted = 0;
    alert.on(MessageBoxEvent::MESSAGEBOX_OK, [&](const Event &) { ++raised; }).detach();
    alert.onOk([&] { ++acted; }).detach();
    EXPECT_EQ(alert.title(), "Access denied");

    alert.ok();
    clock.advance(150ms);
    alert.ok();
    clock.advance(50ms);

    EXPECT_EQ(raised, 2);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(stack.top(), &below);
    // The second tap came at 150 ms. Had it started a closing of its own, that would end at 350 ms
    // and could take the box below.
    clock.advance(1s);
    EXPECT_EQ(stack.top(), &below);
}

TEST_F(Dialog, APromptWaitsForItsCallerEvenBeneathAnotherBox)
{
    MessageBox &prompt = showPrompt();
    prompt.ok();
    clock.advance(1s);
    EXPECT_EQ(stack.top(), &prompt);

    MessageBox &alert = MessageBox::alert("unauthorized");
    // Close removes its own box, wherever it lies in the stack, and not the one on top.
    prompt.Close();
    clock.advance(200ms);
    EXPECT_EQ(stack.boxes(), QList{&alert});
}

TEST_F(Dialog, APromptThatWasLeftOpenAnswersAgain)
{
    MessageBox &prompt = showPrompt();
    QStringList typed;
    const Subscription answer = prompt.onOk([&] {
        typed << prompt.inputData();
        if (!prompt.inputData().isEmpty())
            prompt.Close();
    });

    // The empty answer leaves the box open and the handler ready. The "10" closes it, and the
    // third press, made while it is closing, is not answered.
    prompt.ok();
    prompt.setInputData("10");
    prompt.ok();
    prompt.ok();

    EXPECT_EQ(typed, QStringList({"", "10"}));
}

TEST_F(Dialog, PromptOkRemovesTheBoxAtOnce)
{
    MessageBox &prompt = showPrompt();
    prompt.promptOK = true;
    prompt.ok();
    // The clock has not moved, so the usual 200 ms are skipped.
    EXPECT_EQ(stack.top(), nullptr);
}

TEST_F(Dialog, AnUnknownKindOpensAnOkBox)
{
    EXPECT_EQ(MessageBox::show("ST_RETRY", "Title", "Text").type(), "ST_OK");
}

} // namespace
} // namespace qor::test
