/*
 * Shows a number box and ties it to the returned subscription, which drops the OK handler before
 * it closes the box.
 */
#include "tabbed/order/NumberPrompt.h"

#include "services/dialogs/MessageBox.h"

#include <QPointer>

namespace qor {

Subscription askForNumber(const NumberPrompt &question, std::function<void(const QString &)> handler)
{
    MessageBox &box = MessageBox::show(question.type, question.title, question.message, question.prompt,
                                       MessageBox::MB_ALERT, MessageBox::Keyboard::Number);
    const auto answer = std::make_shared<Subscription>(box.onOk([&box, handler = std::move(handler)] {
        box.Close();
        handler(box.inputData());
    }));
    // The box is held weakly, as it may be gone by then, and one already closing is left alone.
    return Subscription([answer, box = QPointer(&box)] {
        answer->cancel();
        if (box && !box->isClosing())
            box->Close();
    });
}

} // namespace qor
