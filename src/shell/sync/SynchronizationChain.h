#pragma once

#include "platform/value/Value.h"

namespace qor {

class PinLogin;
class QORRodod;
class RegisterLink;
class StartUp;

/// The rows of a list reply that are records; none when the payload is no list.
Values recordsOf(const Value &payload);

/// Downloads the register's lists in their fixed order. Each reply replaces its list and sends the next
/// request, so the chain keeps no state: any other request simply ends it.
class SynchronizationChain {
public:
    SynchronizationChain(QORRodod &app, RegisterLink &link, StartUp &startUp, PinLogin &login);

    void start(const QString &ip);

    static bool hasStep(const QString &type);
    void advance(const QString &type, const Value &payload);

private:
    void takeSettings(const Values &records);
    void finish();

    QORRodod &m_app;
    RegisterLink &m_link;
    StartUp &m_startUp;
    PinLogin &m_login;
};

} // namespace qor
