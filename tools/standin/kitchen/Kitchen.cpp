/*
 * Calls waiters over the peer group when their dishes are done. A saved order waits out the
 * cooking time on a timer, then becomes an envelope that is sent to the neighbours and kept by its
 * id. Kept envelopes go out again at every interval and whenever a neighbour connects, until an
 * acknowledgement names that id.
 */
#include "standin/kitchen/Kitchen.h"

#include "platform/crypto/Random.h"

namespace qor::standin {
namespace {

/// One HTML text for each line that is to be made; a cancellation has a negative quantity.
QStringList dishesOf(const SavedOrder &order)
{
    QStringList dishes;
    for (const Value &line : order.lines) {
        if (line["qty"].toNumber() > 0)
            dishes.append(line["qty"].toString() + " × " + line["article_name"].toString().toHtmlEscaped());
    }
    return dishes;
}

} // namespace

// The callbacks hold this, so a kitchen must stay where it was constructed.
Kitchen::Kitchen(const QString &venueId, const PeerNetwork &network)
    : m_joined(m_group.join("ved.uzidor.EzezuZev/" + venueId, network))
    , m_notices(m_group.noticed.connect(std::bind_front(&Kitchen::onNotice, this)))
    , m_repeats(Clock::current().every(RepeatInterval, [this] { repeat(); }))
{
}

void Kitchen::cook(const SavedOrder &order)
{
    if (dishesOf(order).isEmpty())
        return;
    // A number of its own for each order lets several cook at once, even for the same table.
    const quint64 number = ++m_orderCount;
    m_cooking[number] = Clock::current().after(CookingTime, [this, order, number] {
        finish(order);
        // Comes last, because it drops the subscription of the very timer that is running.
        m_cooking.erase(number);
    });
}

QString Kitchen::finish(const SavedOrder &order)
{
    show(QStringLiteral("Kitchen: %1 is ready, calling %2").arg(order.table, order.userName));
    // Table "S2" with two pizzas reads "<b>S2</b><br>2 × Pizza"; without dishes only the heading
    // is left.
    const QString heading = "<b>" + order.table.toHtmlEscaped() + "</b>";
    return announce(Record{
        {"app_uid", order.deviceId},
        {"user_id", order.userId},
        {"time", Clock::current().now().toString(u"HH:mm")},
        {"description", (QStringList{heading} + dishesOf(order)).join("<br>")},
        {"user_name", order.userName},
    });
}

QString Kitchen::announce(const Value &payload)
{
    const QString id = newGuid();
    const Record envelope{
        {"id", id},           {"ms", Clock::current().now().toMSecsSinceEpoch()},
        {"app", "Kitchen"},   {"message", "RAVOZU::ORDER_FINISHED"},
        {"payload", payload}, {"sender", m_group.peerId()},
    };
    // Kept before it is sent, so that even an immediate acknowledgement finds it.
    m_unacknowledged.set(id, envelope);
    m_group.sendToAllNeighbours(envelope);
    return id;
}

void Kitchen::onNotice(const GroupNotice &notice)
{
    if (notice.kind == GroupNotice::Kind::NeighbourConnected)
        return repeat();

    const QString id = notice.envelope["payload"]["id"].toString();
    // A second acknowledgement finds the id gone and is ignored.
    if (notice.envelope["message"] == Value("QOR::MSG_ACCEPTED") && m_unacknowledged.has(id)) {
        m_unacknowledged.remove(id);
        show(QStringLiteral("Kitchen: the terminal has taken the call"));
    }
}

void Kitchen::repeat()
{
    for (const Value &envelope : m_unacknowledged.values())
        m_group.sendToAllNeighbours(envelope.asRecord());
}

void Kitchen::show(const QString &text) const
{
    if (m_console)
        m_console(text);
}

} // namespace qor::standin
