#pragma once

#include "platform/events/Subscription.h"
#include "shell/sync/ListCopy.h"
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
/// request; any other request simply ends the chain. While a reply arrives, its list is held only as a
/// copy (see ListCopy), so that the old records and the new ones never fill memory together; a reply that
/// never comes whole gives the list back as it was. "ClientsSearch" refills the customer list in the same
/// way.
///
/// All the lists together may hold no more than a budget, by the weight of the replies that filled them
/// (see amf3::Decoder::weight()), and any other reply no more than they leave of it. A reply that would pass
/// it is refused as it arrives, as if malformed, so that many replies each within their own limits cannot
/// add up beyond what the terminal can hold.
class SynchronizationChain {
public:
    /// Above the 468 million of a venue of 100,000 articles and 500,000 customers, with room beside them for
    /// the replies that a waiter's taps bring, and below what would take the terminal past 600 MB, as the
    /// benchmark measures both.
    static constexpr qsizetype DefaultBudget = qsizetype(500) * 1000 * 1000;

    SynchronizationChain(QORRodod &app, RegisterLink &link, StartUp &startUp, PinLogin &login);

    void start(const QString &ip);

    static bool hasStep(const QString &type);
    void advance(const QString &type, const Value &payload);
    /// Replaces the customer list, as its step does, by the reply to "ClientsSearch".
    void refillCustomers(const Value &payload);

    void setBudget(qsizetype weight) { m_budget = weight; }

    /// One request of the chain and the list that its reply fills.
    struct Step;

private:
    /// A list let go while its new contents arrive.
    struct Kept {
        List RegisterLists::*list;
        ListCopy copy;
    };

    void send(const Step *step);
    void expect(const QString &type);
    qsizetype roomFor(const Step *step) const;
    void letGoOfAwaitedList();
    void giveBackKeptList();
    void refill(const Step &step, const QString &type, const Value &payload);
    void takeSettings(const Values &records);
    void finish();

    QORRodod &m_app;
    RegisterLink &m_link;
    StartUp &m_startUp;
    PinLogin &m_login;
    const Step *m_awaited = nullptr; ///< The step whose reply is due.
    std::optional<Kept> m_kept;
    qsizetype m_budget = DefaultBudget;
    std::vector<qsizetype> m_held; ///< The weight of the reply that filled each step's list.
    std::vector<Subscription> m_listening;
};

} // namespace qor
