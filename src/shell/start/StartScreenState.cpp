/*
 * Holds the stage, the failure and the address that the start screen shows, and moves the stage
 * along as discovery events arrive. waitForRegister subscribes to both events; a register's hello
 * leads through SyncDo to connectTo, and its answer leads to answered, which ends the
 * subscriptions. StartUp calls waitForRegister again after a failure. Each setter emits the one
 * signal that all the properties share, so the screen reads them all anew.
 */
#include "shell/start/StartScreenState.h"

#include "model/functions/Texts.h"
#include "services/bus/StaticEventDispatcher.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"
#include "shell/discovery/QORUDPBroadcastEvent.h"

namespace qor {

constexpr int LongestCompanyName = 90;

StartScreenState::StartScreenState(QORRodod &app)
    : m_app(app)
{
}

QString StartScreenState::company() const
{
    // StartUp enters these stages without loading an installation record, so there is no venue to
    // name.
    if (m_stage == Stage::NotInstalled || m_stage == Stage::StoreUnreadable)
        return {};
    const Record &record = AppVars::ClientData;
    // An installation record may leave pe_name empty, and then pe_name_only stands in for it.
    const Value &venue = record["pe_name"].toString().isEmpty() ? record["pe_name_only"] : record["pe_name"];
    return "'" + record["description"].toString() + "' " + venue.toString() + "\n"
           + AppFunctions::Shorten(record["cmp_name"].toString(), LongestCompanyName, "...");
}

QString StartScreenState::progress() const
{
    switch (m_stage) {
    case Stage::Waiting:
        return Lang::labels("register_search");
    case Stage::Connecting:
        return Lang::buttons("connecting.label");
    case Stage::Synchronising:
        return Lang::labels("synchronizing");
    case Stage::AwaitingPin:
        return Lang::labels("pin_wait");
    case Stage::LoggingIn:
        return Lang::labels("login_wait");
    default:
        return {};
    }
}

bool StartScreenState::isBusy() const
{
    // AwaitingPin is left out because there the terminal waits for the user and not for the
    // register.
    return m_stage == Stage::Waiting || m_stage == Stage::Connecting || m_stage == Stage::Synchronising
           || m_stage == Stage::LoggingIn;
}

void StartScreenState::connectTo(const QString &address)
{
    setStage(Stage::Connecting);
    m_app.Synchronize(address);
}

void StartScreenState::setStage(Stage stage)
{
    // The stage is set before the signal, since whoever hears it reads the new value at once.
    m_stage = stage;
    emit changed();
}

QString StartScreenState::failureText() const
{
    switch (m_failure) {
    case Failure::None:
        return {};
    case Failure::Unreachable:
        return Lang::labels("connecting_error");
    case Failure::Unreadable:
        return Lang::labels("register_unreadable");
    }
    return {};
}

void StartScreenState::setFailure(Failure failure)
{
    m_failure = failure;
    emit changed();
}

void StartScreenState::waitForRegister()
{
    using Discovery = QORUDPBroadcastEvent;
    m_discovered = StaticEventDispatcher::on<Discovery>(
        Discovery::RAVOZU_HELLO, [this](const Discovery &event) { SyncDo(event.Data["ip"].toString()); });
    m_answered = StaticEventDispatcher::on<Discovery>(Discovery::RAVOZU_CONNECTED_OK,
                                                      [this](const Discovery &) { answered(); });
    // Shows the address from the client data until a register is discovered and SyncDo replaces
    // it.
    m_ip = AppVars::ClientData["serverIP"].toString();
    setStage(Stage::Waiting);
}

void StartScreenState::SyncDo(const QString &address)
{
    AppMobileMaster::LogToFile("INFO: function SyncDo");
    // While this is set, StartUp drops further announcements, so a register that keeps announcing
    // itself does not start a second synchronisation. RequestWatch clears it when the attempt
    // fails.
    m_app.synchronizing = true;
    // The suffix is for display only; the connection gets the plain address.
    m_ip = address + " (discovered)";
    connectTo(address);
}

void StartScreenState::answered()
{
    // From here on a hello can no longer throw the stage back to Connecting.
    stopListening();
    setStage(Stage::Synchronising);
}

void StartScreenState::stopListening()
{
    AppMobileMaster::LogToFile("INFO: function _stopListeningForRAVOZUerver");
    m_discovered.cancel();
    m_answered.cancel();
}

} // namespace qor
