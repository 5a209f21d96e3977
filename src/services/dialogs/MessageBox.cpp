/*
 * Runs a box from show() to its removal from the MessageBoxStack. A button first dispatches its
 * event and only then closes the box, so handlers still find it open and can read its input.
 * Close() marks the box as closing and leaves the removal to a timer, while OK on a box with an
 * input leaves the closing to the handler or to promptOK.
 */
#include "services/dialogs/MessageBox.h"

#include "model/functions/Shown.h"
#include "platform/time/Clock.h"
#include "services/dialogs/MessageBoxStack.h"
#include "services/language/Lang.h"

namespace qor {

namespace {
constexpr Milliseconds CloseDelay(200);
}

MessageBox::MessageBox(QString title, QString message, QString prompt, QRgb color, Keyboard keyboard)
    : m_title(std::move(title))
    , m_message(std::move(message))
    , m_prompt(std::move(prompt))
    , m_color(color)
    , m_keyboard(keyboard)
{
}

MessageBox &MessageBox::show(const QString &type, const QString &title, const QString &message,
                             const QString &prompt, QRgb color, Keyboard keyboard)
{
    // A title or message may quote what came from outside, such as an article's name.
    auto *box = new MessageBox(shown::text(title), shown::text(message), prompt, color, keyboard);
    // The kind is set before the stack gets the box. An unknown type leaves a new box at MB_OK.
    box->setType(type);
    MessageBoxStack::instance().push(box);
    return *box;
}

MessageBox &MessageBox::alert(const QString &id, QRgb color)
{
    return show(MB_OK, Lang::alerts(id + ".title"), Lang::alerts(id + ".text"), {}, color);
}

Subscription MessageBox::onOk(std::function<void()> handler)
{
    return on(MessageBoxEvent::MESSAGEBOX_OK, [this, handler = std::move(handler)](const Event &) {
        // The first press passes, because ok() sends its event before Close() sets the flag; a
        // press during the 200 ms that follow is dropped here.
        if (!m_closing)
            handler();
    });
}

void MessageBox::setType(const QString &type)
{
    if (type != MB_OK && type != MB_OKCANCEL && type != MB_YESNO)
        return;
    m_type = type;
    emit typeChanged();
}

void MessageBox::setInputData(const QString &text)
{
    // The exchange stores the new text and returns the old one, so writing the same text again
    // emits nothing and a two-way binding comes to rest.
    if (std::exchange(m_inputData, text) != text)
        emit inputDataChanged();
}

void MessageBox::ok()
{
    dispatchEvent(MessageBoxEvent(MessageBoxEvent::MESSAGEBOX_OK));
    if (!hasInput())
        Close();
    else if (promptOK)
        MessageBoxStack::instance().remove(this);
}

void MessageBox::cancel()
{
    answerAndClose(MessageBoxEvent::MESSAGEBOX_CANCEL);
}

void MessageBox::yes()
{
    answerAndClose(MessageBoxEvent::MESSAGEBOX_YES);
}

void MessageBox::no()
{
    answerAndClose(MessageBoxEvent::MESSAGEBOX_NO);
}

void MessageBox::answerAndClose(const QString &answer)
{
    dispatchEvent(MessageBoxEvent(answer));
    Close();
}

void MessageBox::Close()
{
    // A repeated call stops here, so the first timer keeps running and is not started afresh.
    if (std::exchange(m_closing, true))
        return;
    m_removal = Clock::current().after(CloseDelay, [this] { MessageBoxStack::instance().remove(this); });
    emit closingChanged();
}

} // namespace qor
