/*
 * Links the settings screens to the app's state. Most getters read that state anew on each call,
 * and the setters write it first and then emit changed, so that QML reads the new values. Only the
 * status text and the synchronising flag are held here. activate starts the updates that arrive by
 * themselves: the status timer, abandoned requests and printer changes.
 */
#include "components/settings/SettingsScreen.h"

#include "model/functions/Shown.h"
#include "ordering/order/Rights.h"
#include "ordering/settings/OwnOrders.h"
#include "ordering/settings/Printers.h"
#include "ordering/settings/Resynchronise.h"
#include "ordering/settings/StatusLine.h"
#include "platform/time/Clock.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/SwitchLanguage.h"
#include "services/store/StoreUserFlag.h"
#include "shell/QORRodod.h"
#include "shell/invoicing/OnDevicePrinters.h"

namespace qor {
namespace {

constexpr Milliseconds StatusInterval{1000};

} // namespace

void SettingsScreen::activate()
{
    logShown();
    ordering::applyOwnOrdersRule();
    // Fills the line straight away; the timer then rebuilds it every 1000 ms.
    showStatus(ordering::statusLine(m_app));
    keep(Clock::current().every(StatusInterval, [this] { showStatus(ordering::statusLine(m_app)); }));
    keep(m_app.requestAbandoned.connect([this] { setSynchronising(false); }));
    // A synchronisation that breaks off halfway may have replaced the printers all the same.
    keep(m_app.printers.onChanged([this] { emit changed(); }));
}

QString SettingsScreen::title() const
{
    // The user's name comes first, then the client's description in brackets.
    return shown::text(AppVars::CurrentUser["name"].toString() + " ["
                       + shown::text(AppVars::ClientData["description"].toString()) + u']');
}

void SettingsScreen::showStatus(const QString &status)
{
    // Emits on every call, even when the text is the same as before.
    m_status = status;
    emit statusChanged();
}

QString SettingsScreen::address() const
{
    return AppVars::ClientData["serverIP"].toString();
}

void SettingsScreen::synchronise(const QString &address)
{
    dropFocus();
    // The result is ignored: the ring stops whether the synchronisation succeeded or failed.
    keep(ordering::resynchronise(m_app, address, [this](bool) { setSynchronising(false); }));
    setSynchronising(true);
    // A waiter who has tapped away the overlay of a register that went silent, hung up or could not serve
    // a step waits no longer, so neither does the ring.
    m_overlayWatch = connect(&MessageOverlay::instance(), &MessageOverlay::changed, this, [this] {
        // Only a hidden overlay ends the wait; a change that leaves one showing keeps the ring
        // turning.
        if (!MessageOverlay::IsVisible())
            setSynchronising(false);
    });
}

void SettingsScreen::setSynchronising(bool synchronising)
{
    // The watch must not outlive its synchronisation, or a later overlay would still act on the
    // flag. The exchange leaves an empty connection behind, so a repeated call with false
    // disconnects nothing.
    if (!synchronising)
        disconnect(std::exchange(m_overlayWatch, {}));
    m_synchronising = synchronising;
    emit changed();
}

QString SettingsScreen::language() const
{
    return AppVars::CurrentLanguageId;
}

void SettingsScreen::chooseLanguage(const QString &code)
{
    switchLanguage(code);
    emit changed();
}

bool SettingsScreen::isOrdersSelfChangeable() const
{
    return ordering::mayTakeOver();
}

void SettingsScreen::setFlag(UserFlag flag, bool on)
{
    // Stored before the signal, because ordersSelf and cardTerminal read the stored flag again
    // when it arrives.
    storeUserFlag(flag, on);
    emit changed();
}

QStringList SettingsScreen::printers() const
{
    return ordering::printerLabels(m_app);
}

int SettingsScreen::printerIndex() const
{
    return ordering::chosenPrinterIndex(m_app);
}

bool SettingsScreen::isSunmiChosen() const
{
    return ordering::isChosenPrinter(m_app, OnDevicePrinter::SUNMI);
}

bool SettingsScreen::isPaxChosen() const
{
    return ordering::isChosenPrinter(m_app, OnDevicePrinter::PAXA920);
}

QString SettingsScreen::sunmiCaption()
{
    return ordering::deviceName(OnDevicePrinter::SUNMI);
}

QString SettingsScreen::paxCaption()
{
    return ordering::deviceName(OnDevicePrinter::PAXA920);
}

void SettingsScreen::choosePrinter(int index)
{
    ordering::choosePrinter(m_app, index);
    // Makes printerIndex, sunmiChosen and paxChosen follow the choice together.
    emit changed();
}

void SettingsScreen::testRegisterPrinter()
{
    ordering::testRegisterPrinter(m_app);
}

void SettingsScreen::testOnDevicePrinter()
{
    ordering::testOnDevicePrinter(m_app);
}

} // namespace qor
