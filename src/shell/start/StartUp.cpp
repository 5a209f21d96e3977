/*
 * Takes the terminal from launch to the end of its first synchronisation. Init chooses a language,
 * and once that is ready _initComplete reads the stored installation record. Without a record the
 * start screen stays at a stage that says why; with one, beginWith shows the screen and opens
 * discovery. Accepted datagrams are passed on as hello events, which StartScreenState answers by
 * synchronising. A failure seen by the watch returns to waiting through startAgain, while
 * chainEnded stops the watch and closes discovery.
 */
#include "shell/start/StartUp.h"

#include "platform/device/Device.h"
#include "services/bus/StaticEventDispatcher.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "services/language/SwitchLanguage.h"
#include "services/package/AppInfo.h"
#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"
#include "shell/Screens.h"
#include "shell/start/PlatformNotices.h"
#include "shell/vendor/LogUpload.h"

namespace qor {
namespace {

constexpr std::chrono::hours IdleThreshold(10);
/// What a register's announcement holds, whichever port the terminal has been told to use.
constexpr QByteArrayView RegisterMark(":5515");

void showNetworkError(const StaticEvent &event)
{
    const QString text = Lang::alerts("error_network.text") + ":\n" + event.Data.toString();
    MessageBox::show(MessageBox::MB_OK, Lang::alerts("error_network.title"), text, {}, MessageBox::MB_CRIT);
}

} // namespace

QString languageOfDevice()
{
    // The regions are looked for anywhere in the joined list, whatever their rank: "en-US,sl-SI"
    // gives "sl". With both regions present, -SI wins because it is tested first.
    const QString languages = Device::current().preferredLanguages().join(',');
    if (languages.contains("-SI"))
        return "sl";
    return languages.contains("-RS") ? "sr" : "en";
}

StartUp::StartUp(QORRodod &app, RegisterLink &link)
    : m_app(app)
    , m_startScreen(app)
    , m_watch(app, link, [this](StartScreenState::Failure failure) { startAgain(failure); })
{
}

void StartUp::Init(Screens &screens)
{
    // Set before the language is switched, because the completion of that switch leads to
    // beginWith or stopAt, and both show the start screen through this pointer.
    m_screens = &screens;
    [[maybe_unused]] const AppMobileMaster store;
    const Value chosen = AppMobileMaster::ReadData(StoreKey::Language);
    // With no stored choice the terminal starts in English. A stored record whose id reads as
    // empty makes SetLanguage go by the device's languages instead.
    SetLanguage(chosen.isRecord() ? chosen["id"].toString() : "en");
}

void StartUp::SetLanguage(const QString &code)
{
    if (code.isEmpty())
        AppMobileMaster::LogToFile("INFO: function SetLanguage, device languages: "
                                   + Device::current().preferredLanguages().join(','));
    m_language =
        switchLanguage(code.isEmpty() ? languageOfDevice() : code.toLower(), [this] { _initComplete(); });
}

void StartUp::_initComplete()
{
    m_socketErrors = StaticEventDispatcher::on(QORUDPBroadcast::SOCKET_ERROR, showNetworkError);
    // With no stored theme, the application object keeps the one it has.
    if (const Value theme = AppMobileMaster::ReadData(StoreKey::Theme); !theme.isNothing())
        m_app.themeSelected = theme.toInt();
    AppMobileMaster::LogToFile("START: APP start, version: " + AppVars::getAppInfo()["version"].toString());
    prepareDevice();

    // A missing record has two causes, told apart by storeProblem: a readable store that holds
    // none, or a store that could not be read.
    if (const Value installation = AppMobileMaster::ReadData(); installation.isRecord())
        beginWith(installation.asRecord());
    else if (AppMobileMaster::storeProblem().isEmpty())
        stopAt(StartScreenState::Stage::NotInstalled);
    else
        stopAt(StartScreenState::Stage::StoreUnreadable);
}

void StartUp::prepareDevice()
{
    m_app.Vibrate(AppVars::SIGNAL_ALERT);
    Device &device = Device::current();
    m_idleNotices =
        device.watchIdle(IdleThreshold, [](bool idle) { idle ? userIdleHandler() : userActiveHandler(); });
    device.setKeepAwake(true);
}

void StartUp::beginWith(const Record &installation)
{
    // The client data comes first because the start screen builds its venue header from it.
    AppVars::ClientData = installation;
    AppVars::IUID = installation["registration_app_uid"].toString();
    AppVars::CurrentLocale = installation["cmp_country"].toString();
    AppMobileMaster::SaveData(AppVars::ClientData);
    m_logUpload = uploadPreviousLog();

    // Subscribes to hello events before discovery opens; one sent earlier would find no listener
    // and be lost.
    m_startScreen.waitForRegister();
    m_screens->showStartScreen(m_startScreen);
    startDiscovery();
    m_app.POSClientNew();
}

void StartUp::stopAt(StartScreenState::Stage stage)
{
    AppMobileMaster::LogToFile("ERROR: No installation record can be read");
    m_startScreen.setStage(stage);
    m_screens->showStartScreen(m_startScreen);
}

void StartUp::startDiscovery()
{
    QORUDP = std::make_unique<QORUDPBroadcast>();
    m_datagrams = QORUDP->on<QORUDPBroadcastEvent>(
        QORUDPBroadcastEvent::RECEIVED, [this](const auto &event) { _onUDPBroadcast(event.Data); });
    QORUDP->Bind();
}

void StartUp::_onUDPBroadcast(const Value &datagram) const
{
    // A datagram is dropped while a synchronisation runs, while its sender is paused after a
    // failure, or when the mark occurs nowhere in its bytes.
    const QByteArray bytes = datagram["data"].asBytes();
    if (m_app.synchronizing || m_pauses.isPausing(datagram["srcAddress"].toString())
        || !bytes.contains(RegisterMark))
        return;
    AppMobileMaster::LogToFile("INFO: function _onUDPBroadcast got packet: "
                               + AppMobileMaster::Quote(QString::fromUtf8(bytes)));
    // Only the sender's address is passed on, under the name that StartScreenState reads; the
    // content of the datagram goes no further than the log.
    const Record sender{{"ip", datagram["srcAddress"]}};
    StaticEventDispatcher::dispatchEvent(QORUDPBroadcastEvent(QORUDPBroadcastEvent::RAVOZU_HELLO, sender));
}

void StartUp::firstChainStarted()
{
    // May be called again during the same attempt: a watch that is already running ignores it.
    m_watch.start();
}

void StartUp::chainEnded()
{
    // The watch ends first, so that a later silence or broken request is not taken for a failed
    // start and does not lead back to startAgain.
    m_watch.stop();
    m_pauses.clear();
    m_startScreen.setFailure(StartScreenState::Failure::None);
    // Moving the listener out leaves the member empty, so a second call skips this block. The
    // listener itself is destroyed at the end of the block, after it has been told to stop.
    if (const auto listener = std::move(QORUDP)) {
        listener->Bind(/*stop=*/true);
        AppMobileMaster::LogToFile("FINISH: SynchronizeTables.COMPLETE");
    }
}

void StartUp::startAgain(StartScreenState::Failure failure)
{
    m_startScreen.setFailure(failure);
    // RequestWatch has already cleared the synchronizing flag, so this pause is what holds back
    // the next announcement from the same address: for 1 second after a first failure, for 2 after
    // a second in a row.
    m_pauses.failed(AppVars::ClientData["serverIP"].toString());
    m_startScreen.waitForRegister();
}

} // namespace qor
