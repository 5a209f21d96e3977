#pragma once

#include "platform/peers/PeerGroup.h"
#include "standin/Console.h"
#include "standin/register/Books.h"

namespace qor::standin {

/// The kitchen's station in a venue's peer group. It tells a waiter that an order is finished, and repeats
/// that until the waiter's terminal has acknowledged it.
/// In a test: `Kitchen kitchen(demo::VenueId);`, then `kitchen.finish(order)` or
/// `till.orderSaved.connect(std::bind_front(&Kitchen::cook, &kitchen))`.
class Kitchen {
public:
    static constexpr Milliseconds CookingTime{8000};
    static constexpr Milliseconds RepeatInterval{2000};

    explicit Kitchen(const QString &venueId, const PeerNetwork &network = PeerNetwork::configured());

    /// False when the network could not be used.
    bool isJoined() const { return m_joined; }
    int neighbourCount() const { return m_group.neighbourCount(); }
    void setConsole(Console console) { m_console = std::move(console); }

    /// Finishes the order after CookingTime, unless its ticket asks for nothing to be made.
    void cook(const SavedOrder &order);
    /// Says at once that the order is finished. Each gives the message's id.
    QString finish(const SavedOrder &order);
    /// The same with a payload of the caller's: {app_uid, user_id, time, description, user_name}.
    QString announce(const Value &payload);

    /// The ids of the messages that nobody has acknowledged yet, oldest first.
    QStringList unacknowledged() const { return m_unacknowledged.keys(); }

private:
    void onNotice(const GroupNotice &notice);
    void repeat();
    void show(const QString &text) const;

    PeerGroup m_group;
    bool m_joined;
    Record m_unacknowledged; ///< Envelopes by id.
    Console m_console;
    std::map<quint64, Subscription> m_cooking;
    quint64 m_orderCount = 0;
    Subscription m_notices;
    Subscription m_repeats;
};

} // namespace qor::standin
