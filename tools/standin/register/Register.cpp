/*
 * Answers requests over loopback and spoils chosen replies on demand. A decoded request reaches
 * serve(), which notes it and looks for a misbehaviour that matches its type. Without one the Till
 * carries it out, and the result goes back in an envelope. With one, serveBadly() first settles
 * whether the request takes effect and then how its reply is damaged, delayed or withheld. Held
 * replies wait in m_held, with their connections, until release(). Refusing works below all this,
 * at the listener, so it is never queued with the other faults.
 */
#include "standin/register/Register.h"

#include "model/QORProtocol.h"
#include "platform/time/Clock.h"
#include "platform/value/Numbers.h"
#include "standin/register/Listener.h"
#include "standin/register/Swelling.h"
#include "standin/venue/Rows.h"

#include <QNetworkProxy>
#include <QUdpSocket>

#include <algorithm>
#include <limits>

namespace qor::standin {
namespace {

constexpr Milliseconds AnnouncementInterval(1000);

// Terminals look for ":5515" in it, whichever port is really in use.
constexpr auto Announcement = "QOR POS:5515";

// No AMF3 value begins with such a marker.
constexpr auto Garbage = "\xFF\xFE this is no reply";

QByteArray replyTo(const Value &request, const Value &data, amf3::Texts texts = amf3::Texts::Referred)
{
    // The type is echoed from the request given here, so OtherType needs only to pass in another
    // request.
    return amf3::encode(Record{{"type", request["type"]}, {"data", data}}, texts);
}

bool takesEffect(const Misbehaviour &misbehaviour)
{
    switch (misbehaviour.fault) {
    case Fault::ErrorName:
    case Fault::ErrorCode:
    case Fault::OtherType:
        return false;
    case Fault::ByteByByte:
    case Fault::Repeat:
    case Fault::UnreadablePrices:
    case Fault::OverflowingSums:
    case Fault::LooseIds:
    case Fault::SwollenText:
    case Fault::StrayValue:
    case Fault::SwellingList:
    case Fault::VagueReply:
    case Fault::SpelledOut:
        return true;
    // Faults that lose, hold or replace the reply can go either way, so the caller's flag decides.
    default:
        return misbehaviour.carriedOut;
    }
}

/// Its prices in turn "12,50", NaN and infinity, and its quantity, where it has one, "1,5".
Record spoilt(const Record &record, int turn)
{
    static const Value unreadable[] = {"12,50", numbers::NaN, std::numeric_limits<double>::infinity()};
    Record changes;
    // A record that has several of these keys gets the same value in each; keys it lacks are not
    // added.
    for (const char *key : {"price", "price_bruto", "price_f"}) {
        if (record.has(key))
            changes.set(key, unreadable[turn % 3]);
    }
    if (record.has("quantity"))
        changes.set("quantity", "1,5");
    return merged(record, changes);
}

/// Its prices in turn 1e308, 1e10 with a quantity of 1e300, and 6e13.
Record overpriced(const Record &record, int turn)
{
    // Two of 1e308 make 2e308, beyond a double's limit of about 1.8e308, and 1e10 times 1e300
    // passes it at once. One price of 6e13 is 6e15 cents, still below 2^53 (about 9.007e15), but
    // two are 1.2e16.
    static const double prices[] = {1e308, 1e10, 6e13};
    Record changes;
    for (const char *key : {"price", "price_bruto", "price_f"}) {
        if (record.has(key))
            changes.set(key, prices[turn % 3]);
    }
    // The huge quantity belongs to the price of 1e10 only; on other turns the record keeps its own
    // quantity.
    if (record.has("quantity") && turn % 3 == 1)
        changes.set("quantity", 1e300);
    return merged(record, changes);
}

/// Its first id written in the turn's loose form of itself, which a careless reading takes for another id or
/// for none.
Record loosened(const Record &record, int turn)
{
    // The order matters, as only the first key found is changed. A row with both an article_id and
    // an article_group_id keeps its group, and the bare "id" is a last resort.
    static const char *const keys[] = {
        "article_id", "position_id",     "user_id",        "payment_method_id", "customer_id",
        "place_id",   "article_walk_id", "a2a_article_id", "article_group_id",  "invoice_id",
        "id"};
    const auto key = std::ranges::find_if(keys, [&](const char *one) { return record.has(one); });
    if (key == std::end(keys))
        return record;
    const Id id = record[*key].toId();
    const QString digits = QString::number(id);
    // For the id 17 the first four are 17.5, "17.5", "0x11" and "17e0". The two long numbers are
    // 2^53 + 1 and 2^63 - 1, which a double can only hold rounded, and 1e20 is past any 64-bit
    // integer. There are ten forms, so the record at index 40 is on turn 10 and gets the first one
    // again.
    const Value forms[] = {static_cast<double>(id) + 0.5,
                           digits + ".5",
                           "0x" + QString::number(id, 16),
                           digits + "e0",
                           "9007199254740993",
                           "9223372036854775807",
                           1e20,
                           numbers::NaN,
                           ' ' + digits,
                           ""};
    return merged(record, {{*key, forms[turn % std::size(forms)]}});
}

/// Every fourth record of the payload, from the first, changed in its turn.
Record withEveryFourth(Record reply, Record (*change)(const Record &, int))
{
    Values records = reply["payload"].items();
    // Indexes 0, 4 and 8 are turns 0, 1 and 2. An entry that is not a record is left alone but
    // still uses up its turn.
    for (size_t index = 0; index < records.size(); index += 4) {
        if (records[index].isRecord())
            records[index] = change(records[index].asRecord(), static_cast<int>(index / 4));
    }
    // A payload that is no sequence, such as the result of a payment, stays as it was instead of
    // becoming a list.
    if (reply["payload"].isSequence())
        reply.set("payload", List(std::move(records)));
    return reply;
}

/// A value that a careless register might write before its reply: 0, null or "" in turn.
Value strayValue(int code)
{
    static const Value strays[] = {0, nullptr, ""};
    // The cast keeps the index within the array for a negative code too. A code of 5 gives 5 % 3 =
    // 2, the empty text.
    return strays[static_cast<unsigned>(code) % 3];
}

/// Data that holds nothing where the request's list or result belongs: {}, {payload: null} or {payload: 0}
/// in turn.
Record withoutPayload(int code)
{
    switch (static_cast<unsigned>(code) % 3) {
    case 0:
        return {};
    case 1:
        return {{"payload", nullptr}};
    default:
        return {{"payload", 0}};
    }
}

/// Reply data without what the terminal reads of it, in turn: {} and {payload: null}, then for a reply that
/// is read by its payload {error: 0} and {error: 1}, and for one read by its error {error: null} and
/// {error: ""}.
Record vagueData(const QString &type, int code)
{
    using namespace QORProtocol;
    // These four types count as answered through "error" and the rest through "payload", so the
    // vague value goes into the field that decides.
    const bool readsError =
        type == SavePosition || type == CancelPosition || type == OpenPosition || type == ClientInsert;
    const Record vague[] = {
        {},
        {{"payload", nullptr}},
        readsError ? Record{{"error", nullptr}} : Record{{"error", 0}},
        readsError ? Record{{"error", ""}} : Record{{"error", 1}},
    };
    // A code of 6 gives entry 2, and since it is at least 4, serveBadly() sends the true reply
    // behind it.
    return vague[static_cast<unsigned>(code) % std::size(vague)];
}

/// The request that an answer of another type would belong to.
Record otherRequestThan(const Value &request)
{
    const bool isUsers = request["type"] == Value(QORProtocol::Users);
    return {{"type", isUsers ? QORProtocol::Settings : QORProtocol::Users}, {"data", nullptr}};
}

} // namespace

struct Register::Held {
    // Shared, so the connection outlives its removal from the listener's list if the caller hangs
    // up while the reply is held.
    std::shared_ptr<Connection> connection;
    Value request;
    QByteArray reply; ///< Empty while the request has not been carried out.
};

Register::Register(Venue venue, quint16 port)
    : Till(std::move(venue))
    , m_listener(std::make_unique<Listener>(
          port, [this](Connection &connection, const Value &request) { serve(connection, request); }))
{
}

// Defined here because the header only declares Listener and Held, and destroying the members
// needs the complete types.
Register::~Register() = default;

quint16 Register::port() const
{
    return m_listener->port();
}

void Register::announce(quint16 discoveryPort, const QString &from)
{
    QUdpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    // Binding decides the sender address that the receiver sees; the port is left to the system.
    socket.bind(QHostAddress(from));
    socket.writeDatagram(Announcement, QHostAddress::LocalHost, discoveryPort);
}

void Register::keepAnnouncing(quint16 discoveryPort)
{
    announce(discoveryPort);
    m_announcements =
        Clock::current().every(AnnouncementInterval, [discoveryPort] { announce(discoveryPort); });
}

QStringList Register::requestTypes() const
{
    QStringList types;
    for (const Value &request : m_requests)
        types << request["type"].toString();
    return types;
}

Value Register::last(const QString &type) const
{
    // requestTypes() runs parallel to m_requests, so an index into one fits the other. Without
    // history both are empty and the result is absent.
    const qsizetype index = requestTypes().lastIndexOf(type);
    return index < 0 ? Value() : m_requests[index]["data"];
}

void Register::forgetRequests()
{
    m_requests.clear();
    m_counts.clear();
}

void Register::misbehave(const Misbehaviour &misbehaviour)
{
    if (misbehaviour.fault == Fault::Refuse)
        m_listener->setRefusing(true);
    else if (misbehaviour.times != 0)
        m_misbehaviours.push_back(misbehaviour);
}

void Register::behave()
{
    m_misbehaviours.clear();
    m_refuseAfter.clear();
    m_listener->setRefusing(false);
}

int Register::heldCount() const
{
    return static_cast<int>(m_held.size());
}

void Register::release(int code)
{
    // m_held is emptied before the first answer, so a request held during the loop joins the new
    // list and not the one being walked.
    for (const auto &[connection, request, reply] : std::exchange(m_held, {})) {
        // A reply that is ready was carried out on arrival, so the code no longer matters to it.
        // If the caller has left, send() drops it.
        if (!reply.isEmpty())
            connection->send(reply);
        else if (connection->isOpen())
            connection->send(
                replyTo(request, code ? refusal(request["type"].toString(), code) : carryOut(request)));
    }
}

void Register::resetConnections()
{
    // The list is a copy that shares ownership, so connections that close during the loop do not
    // disturb it.
    for (const auto &connection : m_listener->openConnections())
        connection->reset();
}

int Register::connectionCount() const
{
    return static_cast<int>(m_listener->openConnections().size());
}

void Register::serve(Connection &connection, const Value &request)
{
    const QString type = request["type"].toString();
    // Comes first so that requests which are never answered are recorded as well.
    note(request);
    // The trigger stays set until behave(). Closing the server leaves accepted sockets alone, so
    // this caller still gets its reply below.
    if (!m_refuseAfter.isEmpty() && type == m_refuseAfter)
        m_listener->setRefusing(true);

    if (const auto misbehaviour = takeMisbehaviour(type))
        serveBadly(connection, request, *misbehaviour);
    else
        connection.send(replyTo(request, carryOut(request)));
}

void Register::note(const Value &request)
{
    ++m_counts[request["type"].toString()];
    if (keepsHistory())
        m_requests.push_back(request);
    requested.raise(request);
}

std::optional<Misbehaviour> Register::takeMisbehaviour(const QString &type)
{
    // An empty type matches any request. The search runs in the order in which misbehaviours were
    // given, so a general one placed first hides a specific one behind it.
    const auto found = std::ranges::find_if(m_misbehaviours, [&](const Misbehaviour &misbehaviour) {
        return misbehaviour.type.isEmpty() || misbehaviour.type == type;
    });
    if (found == m_misbehaviours.end())
        return std::nullopt;

    // Copied before the erase below, which would destroy the element.
    Misbehaviour misbehaviour = *found;
    // With times = 2 the first match leaves 1 and the second reaches 0 and removes the entry.
    // Always is never counted down.
    if (found->times != Always && --found->times == 0)
        m_misbehaviours.erase(found);
    return misbehaviour;
}

void Register::serveBadly(Connection &connection, const Value &request, const Misbehaviour &misbehaviour)
{
    // Done before the switch, so a request can take effect even when its reply is then lost. If it
    // does not, the data is a refusal, and CutShort, for one, sends half of that.
    const bool carriedOut = takesEffect(misbehaviour);
    const Record data =
        carriedOut ? carryOut(request) : refusal(request["type"].toString(), misbehaviour.code);
    const QByteArray reply = replyTo(request, data);

    switch (misbehaviour.fault) {
    case Fault::Refuse:
    case Fault::NeverAnswer:
        return;
    case Fault::CloseEarly:
        return connection.close();
    case Fault::CutShort:
        // Rounded down: 101 bytes become 50.
        connection.send(reply.first(reply.size() / 2));
        return connection.close();
    case Fault::Reset:
        return connection.reset();
    case Fault::ByteByByte:
        return connection.sendByteByByte(reply);
    case Fault::Garbage:
        return connection.send(Garbage);
    case Fault::ErrorName:
        return connection.send(replyTo(request, Record{{"payload", "Error name"}}));
    case Fault::ErrorCode:
        return connection.send(reply);
    case Fault::Hold:
        // An empty reply tells release() that the request still has to be carried out.
        // shared_from_this() relies on the Listener having made the connection with make_shared.
        return m_held.push_back({connection.shared_from_this(), request, carriedOut ? reply : QByteArray()});
    case Fault::Substitute:
        return connection.send(replyTo(request, misbehaviour.data));
    case Fault::UnreadablePrices:
        return connection.send(replyTo(request, withEveryFourth(data, spoilt)));
    case Fault::OverflowingSums:
        return connection.send(replyTo(request, withEveryFourth(data, overpriced)));
    case Fault::LooseIds:
        return connection.send(replyTo(request, withEveryFourth(data, loosened)));
    case Fault::Repeat:
        connection.send(reply);
        return connection.sendAtNextFrame(reply);
    case Fault::OtherType: {
        const Record other = otherRequestThan(request);
        // The other request asks for a list, so carrying it out changes nothing, while the
        // caller's own request is left undone.
        return connection.send(replyTo(other, carryOut(other)));
    }
    case Fault::SwollenText:
        return connection.send(replyTo(request, swollen(data, misbehaviour.code)));
    case Fault::StrayValue:
        // Joined into one send, so that the stray value and the reply travel together.
        return connection.send(amf3::encode(strayValue(misbehaviour.code)) + reply);
    case Fault::SwellingList:
        // Widened before the multiplication, since a code of 3,000,000 already gives 3e9, more
        // than a 32-bit int holds.
        return connection.send(replyTo(request, swelling(data, misbehaviour.code * qsizetype(1000))));
    case Fault::NoPayload:
        return connection.send(replyTo(request, withoutPayload(misbehaviour.code)));
    case Fault::VagueReply: {
        const QByteArray vague = replyTo(request, vagueData(request["type"].toString(), misbehaviour.code));
        return connection.send(misbehaviour.code < 4 ? vague : vague + reply);
    }
    case Fault::SpelledOut:
        return connection.send(replyTo(request, data, amf3::Texts::SpelledOut));
    }
}

} // namespace qor::standin
