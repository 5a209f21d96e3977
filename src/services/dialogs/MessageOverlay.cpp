/*
 * Holds the state of one shared overlay, which the static members change and changed() announces
 * as a whole. Opening it replaces that state and, unless a tap may close it at once, starts a
 * chain of two timed steps that first show a hint and then allow closing. A separate timer closes
 * the overlay after a message, and close() cancels both timers.
 */
#include "services/dialogs/MessageOverlay.h"

#include "platform/time/Clock.h"
#include "services/language/Lang.h"

namespace qor {

namespace {
constexpr Milliseconds EscalationStep(4000);
constexpr Milliseconds MessageTime(5000);
} // namespace

MessageOverlay &MessageOverlay::instance()
{
    static MessageOverlay overlay;
    return overlay;
}

void MessageOverlay::show(const QString &title, const QString &message, bool busy, bool clickToClose)
{
    MessageOverlay &self = instance();
    // Members not named here return to their defaults, so the colour, hint, closable and
    // hasOwnText of an earlier overlay do not carry over.
    self.m_state = {.visible = true, .title = title, .message = message, .busy = busy};
    self.m_timedClose.cancel();
    self.m_escalation.cancel();
    if (clickToClose)
        self.offerClosing();
    else
        self.m_escalation = Clock::current().after(EscalationStep, [&self] { self.sayStillWorking(); });
    emit self.changed();
}

void MessageOverlay::message(const QString &text, int ms, bool done, bool error)
{
    MessageOverlay &self = instance();
    self.m_state.busy = !done;
    if (error)
        self.m_state.color = ErrorColor;
    if (ms > 0) {
        self.m_timedClose = Clock::current().after(MessageTime, close);
    } else {
        self.m_timedClose.cancel();
        self.allowClosing();
    }
    setMessage(text);
}

void MessageOverlay::close()
{
    MessageOverlay &self = instance();
    self.m_escalation.cancel();
    self.m_timedClose.cancel();
    // Only the first close() of an open overlay emits. The texts and colour stay in the state
    // until show() or reset() replaces it.
    if (std::exchange(self.m_state.visible, false))
        emit self.changed();
}

void MessageOverlay::showError(const QString &text)
{
    instance().m_state.busy = false; // The request is over.
    setBGColor(RequestFailedColor);
    setMessage(text);
}

void MessageOverlay::stopEscalation()
{
    MessageOverlay &self = instance();
    self.m_escalation.cancel();
    self.offerClosing();
    emit self.changed();
}

void MessageOverlay::setMessage(const QString &text)
{
    instance().m_state.message = text;
    instance().m_state.hasOwnText = true;
    emit instance().changed();
}

void MessageOverlay::setBusy(bool busy)
{
    instance().m_state.busy = busy;
    emit instance().changed();
}

void MessageOverlay::setBGColor(QRgb color)
{
    instance().m_state.color = color;
    emit instance().changed();
}

void MessageOverlay::tap()
{
    if (m_state.closable)
        close();
}

void MessageOverlay::reset()
{
    close();
    instance().m_state = {};
    instance().m_everClosable = false;
    emit instance().changed();
}

void MessageOverlay::sayStillWorking()
{
    // Started from within the first step, so closing is offered 4000 + 4000 = 8000 ms after
    // show().
    m_escalation = Clock::current().after(EscalationStep, [this] { giveUpWaiting(); });
    m_state.hint = Lang::labels("still_working");
    // Comes last, because the changed() it emits also announces the new hint.
    setBGColor(StillWorkingColor);
}

void MessageOverlay::giveUpWaiting()
{
    offerClosing();
    setBGColor(CloseAllowedColor);
}

// Emits nothing itself, so each caller has to raise changed() afterwards, directly or through
// setBGColor().
void MessageOverlay::offerClosing()
{
    m_state.hint = Lang::labels("click_to_close");
    allowClosing();
}

void MessageOverlay::allowClosing()
{
    m_state.closable = true;
    // Kept outside m_state so that it outlives the next show(); reset() clears it.
    m_everClosable = true;
}

} // namespace qor
