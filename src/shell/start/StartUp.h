#pragma once

#include "shell/discovery/QORUDPBroadcast.h"
#include "shell/start/FailurePauses.h"
#include "shell/start/RequestWatch.h"
#include "shell/start/StartScreenState.h"

namespace qor {

class Screens;

/// "sl", "sr" or "en", by the languages that the device prefers.
QString languageOfDevice();

/// Leads from the launch to the end of the first synchronisation: the language, the installation record, the
/// start screen and the search for the register.
class StartUp {
public:
    StartUp(QORRodod &app, RegisterLink &link);

    void Init(Screens &screens);
    void SetLanguage(const QString &code);

    void firstChainStarted();
    /// The first time, this stops discovery for good.
    void chainEnded();

    /// Both only after Init.
    Screens &screens() const { return *m_screens; }
    StartScreenState &startScreen() { return m_startScreen; }
    /// 0 unless discovery is listening.
    quint16 discoveryPort() const { return QORUDP ? QORUDP->localPort() : 0; }

private:
    void _initComplete();
    void prepareDevice();
    void beginWith(const Record &installation);
    void stopAt(StartScreenState::Stage stage);
    void startDiscovery();
    void _onUDPBroadcast(const Value &datagram) const;
    void startAgain(StartScreenState::Failure failure);

    QORRodod &m_app;
    Screens *m_screens = nullptr;
    StartScreenState m_startScreen;
    RequestWatch m_watch;
    std::unique_ptr<QORUDPBroadcast> QORUDP;
    FailurePauses m_pauses;
    Subscription m_language;
    Subscription m_socketErrors;
    Subscription m_idleNotices;
    Subscription m_logUpload;
    Subscription m_datagrams;
};

} // namespace qor
