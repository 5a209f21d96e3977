#pragma once

#include "standin/register/Misbehaviour.h"
#include "standin/register/Till.h"
#include "standin/venue/Demo.h"

#include <QHash>

namespace qor::standin {

class Connection;
class Listener;

/// A register on a loopback TCP port, served by the event loop of the thread that made it.
/// Its venue, orders, invoices and kitchen tickets are those of the Till.
class Register : public Till {
public:
    static constexpr auto Address = "127.0.0.1";

    /// Listens at once; port 0 takes any free one.
    explicit Register(Venue venue = demo::venue(), quint16 port = 0);
    ~Register();

    /// 0 when the port could not be had.
    quint16 port() const;

    /// Sends one discovery datagram to that UDP port on loopback, from another loopback address if asked
    /// (127.0.0.2 and on), as a host elsewhere on the network would.
    static void announce(quint16 discoveryPort, const QString &from = Address);
    /// Announces now, and then every second by the current clock.
    void keepAnnouncing(quint16 discoveryPort);

    /// Every request envelope {IUID, type, data}, oldest first, misbehaved on or not.
    const Values &requests() const { return m_requests; }
    QStringList requestTypes() const;
    /// The data of the latest request of that type; absent when there was none.
    Value last(const QString &type) const;
    /// Counts with or without history.
    int count(const QString &type) const { return m_counts.value(type); }
    void forgetRequests();

    /// Of several that match a request, the one given first applies.
    void misbehave(const Misbehaviour &misbehaviour);
    /// Refuses connections from the moment a request of this type arrives; that one is still answered.
    void refuseAfter(const QString &type) { m_refuseAfter = type; }
    /// Ends every misbehaviour. Replies that are held stay so.
    void behave();

    int heldCount() const;
    /// Answers the held requests. One that has not been carried out is carried out now if its caller still
    /// waits, or else forgotten; a code other than 0 turns it down instead.
    void release(int code = 0);
    /// Resets every open connection, answered or not.
    void resetConnections();
    int connectionCount() const;

    /// Raised for each request envelope, before it is acted on.
    Signal<const Value &> requested;

private:
    struct Held;

    void serve(Connection &connection, const Value &request);
    void note(const Value &request);
    std::optional<Misbehaviour> takeMisbehaviour(const QString &type);
    void serveBadly(Connection &connection, const Value &request, const Misbehaviour &misbehaviour);

    std::unique_ptr<Listener> m_listener;
    Values m_requests;
    QHash<QString, int> m_counts;
    std::vector<Misbehaviour> m_misbehaviours;
    QString m_refuseAfter;
    std::vector<Held> m_held;
    Subscription m_announcements;
};

} // namespace qor::standin
