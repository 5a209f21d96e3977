#pragma once

#include "platform/events/Subscription.h"
#include "shell/sync/RegisterLists.h"

#include <optional>
#include <vector>

namespace qor {

class PinLogin;
class QORRodod;
class RegisterLink;
class StartUp;

/// The rows of a list reply that are records; none when the payload is no list.
Values recordsOf(const Value &payload);

/// Downloads the register's lists in their fixed order. Each reply replaces its list and sends the next
/// request; any other request simply ends the chain. While a reply arrives, its list is held only as its
/// encoded bytes, so that the old records and the new ones never fill memory together; a reply that never
/// comes whole gives the list back as it was.
class SynchronizationChain {
public:
    SynchronizationChain(QORRodod &app, RegisterLink &link, StartUp &startUp, PinLogin &login);

    void start(const QString &ip);

    static bool hasStep(const QString &type);
    void advance(const QString &type, const Value &payload);

    /// One request of the chain and the list that its reply fills.
    struct Step;

private:
    /// A list let go while its new contents arrive.
    struct Kept {
        List RegisterLists::*list;
        QByteArray bytes;
    };

    void send(const Step *step);
    void letGoOfAwaitedList();
    void giveBackKeptList();
    void takeSettings(const Values &records);
    void finish();

    QORRodod &m_app;
    RegisterLink &m_link;
    StartUp &m_startUp;
    PinLogin &m_login;
    const Step *m_awaited = nullptr; ///< The step whose reply is due.
    std::optional<Kept> m_kept;
    std::vector<Subscription> m_listening;
};

} // namespace qor
