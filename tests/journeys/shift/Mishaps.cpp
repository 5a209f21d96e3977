#include "journeys/shift/Mishaps.h"

#include "journeys/shift/Require.h"
#include "model/QORProtocol.h"
#include "services/bus/StaticEventDispatcher.h"
#include "shell/QORRodod.h"
#include "shell/link/QORClient.h"
#include "support/Waiting.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace qor::test {
namespace {

using standin::Fault;

constexpr int RefusedPercent = 4;
constexpr int FaultyReadPercent = 8;
constexpr int FaultyWritePercent = 30;

struct Mishap {
    const char *name;
    Fault fault;
};
constexpr Mishap late{"reply held", Fault::Hold};
constexpr Mishap errorCode{"error code", Fault::ErrorCode};
constexpr Mishap unreadablePrices{"unreadable prices", Fault::UnreadablePrices};
constexpr Mishap overflowingSums{"overflowing sums", Fault::OverflowingSums};
constexpr Mishap swollenText{"swollen text", Fault::SwollenText};
/// Comes with the true reply, so the register has carried the request out.
constexpr Mishap strayValue{"stray value before the reply", Fault::StrayValue};
constexpr Mishap looseIds{"loose ids", Fault::LooseIds};
/// Thousands of numbers after the rows, which are taken and ignored: only a synchronisation adds them up.
constexpr Mishap swellingList{"swelling list", Fault::SwellingList};
/// `{}`, `{payload: null}` or a payload of 0 where the list belongs: no list, nor an empty one.
constexpr Mishap noPayload{"no payload", Fault::NoPayload};
/// The true reply, every text written out in full wherever it recurs.
constexpr Mishap spelledOut{"texts spelled out", Fault::SpelledOut};
/// A reply to a save, payment or cancel that does not say how far the register got, which has carried it out
/// or not: the terminal cannot tell which.
constexpr Mishap vagueReply{"vague reply", Fault::VagueReply};
/// Rows whose names reference the swollen text: a few are read; as many as this swell beyond the limit.
constexpr int SwellingRows = 40;

/// The lists that the shift reads while it works: tables, orders and the lines of an order.
bool isList(const QString &type)
{
    return type == "Tables" || type == "Positions" || type == "PositionArticles";
}

bool isNotFinite(const Value &value)
{
    static const QStringList spellings{"nan", "inf", "+inf", "-inf", "infinity", "+infinity", "-infinity"};
    if (value.isNumber())
        return !std::isfinite(value.toNumber());
    return value.isText() && spellings.contains(value.toString().trimmed(), Qt::CaseInsensitive);
}

/// Where the value holds a number that is not finite, such as "articles.2.price"; empty where it holds none.
QString notFiniteIn(const Value &value, const QString &path = {})
{
    if (isNotFinite(value))
        return path.isEmpty() ? "the data" : path;
    const auto below = [&](const QString &step) { return path.isEmpty() ? step : path + '.' + step; };
    if (value.isRecord()) {
        const Record record = value.asRecord();
        for (qsizetype i = 0; i < record.size(); ++i) {
            if (const QString found = notFiniteIn(record.values()[i], below(record.keys()[i]));
                !found.isEmpty())
                return found;
        }
    }
    const Values &items = value.isList() ? value.asList().source() : value.items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (const QString found = notFiniteIn(items[i], below(QString::number(i))); !found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

Mishaps::Mishaps(standin::Register &standIn, QORRodod &app, Dice &dice)
    : m_standIn(standIn)
    , m_app(app)
    , m_dice(dice)
{
}

void Mishaps::begin(QObject &window)
{
    m_arrived = m_app.POSClient->lastRequest;
    window.installEventFilter(this);
    m_requests = m_standIn.requested.connect([this](const Value &request) { onRequest(request); });
    m_abandoned = m_app.requestAbandoned.connect([this] { m_holding = false; });
    // A register that cannot read a request hangs up before it has arrived; the terminal ends it all the
    // same.
    m_ended = m_app.requestEnded.connect([this] { m_endedRequest = m_app.POSClient->lastRequest; });
    m_failures = m_app.requestFailed.connect([this](RequestFailure failure) { onFailure(failure); });
    for (const char *type :
         {"Tables", "Positions", "PositionArticles", "OpenPosition", "SavePosition", "CancelPosition",
          "InvoicePosition", "ClientsSearch", "ClientInsert", "SaveClient"}) {
        m_completions.push_back(StaticEventDispatcher::on(
            QORProtocol::completionOf(type), [this, type](const StaticEvent &) { onCompletion(type); }));
    }
}

void Mishaps::onCompletion(const QString &type)
{
    // One request is in flight at a time, so every completion since the last arrival answers that request.
    ++m_replies;
    if (type != m_lastType)
        m_misanswered.append("a reply to " + type + " answered " + m_lastType);
    else if (m_strayFirst)
        m_misanswered.append("what followed a first value that is no reply to " + type + " was taken");
    else if (!m_unusable.isEmpty())
        m_misanswered.append(m_unusable + " was taken");
    m_unusable.clear();
}

void Mishaps::onFailure(RequestFailure failure)
{
    if (!m_unusable.isEmpty() && failure != RequestFailure::Unusable)
        m_misanswered.append(m_unusable + " was taken for a register out of reach");
    m_unusable.clear();
}

void Mishaps::roll(bool calm)
{
    m_standIn.forgetRequests();
    m_standIn.behave();
    m_calm = calm;
    if (calm || !m_dice.percent(RefusedPercent))
        return;
    m_standIn.misbehave({Fault::Refuse});
    happened.raise("connections refused");
}

void Mishaps::onRequest(const Value &request)
{
    const QString type = request["type"].toString();
    if (m_sinceTap.contains(type))
        m_repeated.append(type);
    if (const QString where = notFiniteIn(request["data"]); !where.isEmpty())
        m_notFinite.append(type + ": " + where);
    m_sinceTap.insert(type);
    m_lastType = type;
    m_replies = 0;
    m_arrived = m_app.POSClient->lastRequest;
    m_unanswered = m_strayFirst = false;
    m_unusable.clear();
    happened.raise(type);

    // A refused cancel lets go of the order. Unless the register holds that, the kitchen is never told.
    m_mayTurnDown = type != "CancelPosition" || request["data"]["invoice_id"].toInt() > 0;
    const bool writes = type == "SavePosition" || type == "InvoicePosition" || type == "CancelPosition";
    if (!m_calm && m_dice.percent(writes ? FaultyWritePercent : FaultyReadPercent))
        strike(request);
}

void Mishaps::strike(const Value &request)
{
    const QString type = request["type"].toString();
    const Mishap mishap = m_dice.oneOf({late,
                                        late,
                                        late,
                                        errorCode,
                                        errorCode,
                                        {"error name", Fault::ErrorName},
                                        {"closed early", Fault::CloseEarly},
                                        {"garbage", Fault::Garbage},
                                        {"reply repeated", Fault::Repeat},
                                        {"reply of another type", Fault::OtherType},
                                        unreadablePrices,
                                        unreadablePrices,
                                        overflowingSums,
                                        overflowingSums,
                                        swollenText,
                                        swollenText,
                                        strayValue,
                                        strayValue,
                                        looseIds,
                                        looseIds,
                                        swellingList,
                                        noPayload,
                                        noPayload,
                                        vagueReply,
                                        vagueReply,
                                        spelledOut});
    if (mishap.fault == Fault::ErrorCode && !m_mayTurnDown)
        return;
    const bool spoilsAList = mishap.fault == Fault::UnreadablePrices || mishap.fault == Fault::OverflowingSums
                             || mishap.fault == Fault::SwollenText || mishap.fault == Fault::LooseIds
                             || mishap.fault == Fault::SwellingList || mishap.fault == Fault::NoPayload;
    if (spoilsAList && !isList(type))
        return;
    const bool stores = m_app.POSClient->storesSomething();
    if (mishap.fault == Fault::VagueReply)
        return stores ? leaveInDoubt(request) : void();
    // Carried out without a usable reply, a request that stores something would be one that no terminal
    // could know of.
    if (mishap.fault == Fault::StrayValue && stores)
        return;
    const int code = mishap.fault == Fault::SwollenText ? m_dice.oneOf({2, SwellingRows})
                     : mishap.fault == Fault::StrayValue || mishap.fault == Fault::NoPayload
                         ? m_dice.oneOf({0, 1, 2})
                         : m_dice.oneOf({1, 2});
    m_standIn.misbehave({.fault = mishap.fault, .type = type, .code = code});
    const bool refused =
        (mishap.fault == Fault::SwollenText && code == SwellingRows) || mishap.fault == Fault::NoPayload;
    const bool answers = mishap.fault == Fault::ErrorCode || mishap.fault == Fault::Repeat
                         || mishap.fault == Fault::SpelledOut || (spoilsAList && !refused);
    m_unanswered = !answers;
    if (!answers && mishap.fault != Fault::Hold)
        keepWhatTheKitchenHolds(request);
    m_strayFirst = mishap.fault == Fault::StrayValue;
    m_holding = mishap.fault == Fault::Hold;
    if (mishap.fault == Fault::NoPayload)
        m_unusable = "a reply to " + type + " without its list";
    happened.raise(mishap.name);
}

void Mishaps::leaveInDoubt(const Value &request)
{
    const QString type = request["type"].toString();
    const bool carriedOut = m_dice.percent(50) && mayLetGoOnceCarriedOut(request);
    if (carriedOut)
        m_standIn.misbehave({.fault = Fault::VagueReply, .type = type, .code = m_dice.below(8)});
    else
        m_standIn.misbehave({.fault = Fault::Substitute,
                             .type = type,
                             .data = m_dice.oneOf({Record{}, Record{{"payload", nullptr}}})});
    m_unanswered = true;
    m_unusable = "a reply to " + type + " that does not say how far the register got";
    m_doubt = Doubt{type, carriedOut};
    if (!carriedOut)
        keepWhatTheKitchenHolds(request);
    happened.raise(carriedOut ? "vague reply, carried out" : "vague reply, not carried out");
}

/// For a request that the register did not carry out: what the kitchen still makes once the terminal lets go
/// of the order, which is the waiter's to settle at the register. That is what a cancel would have taken off,
/// or, for an order of the terminal's own, what the kitchen was told of it.
void Mishaps::keepWhatTheKitchenHolds(const Value &request)
{
    const QString type = request["type"].toString();
    // A register order paid from its own view leaves the current order alone.
    const bool ofTheTerminalsOwn =
        m_app.OrderDetails.isLocalOrder && !request["data"]["position"]["takeOver"].toBoolean();
    if (type == "CancelPosition")
        m_uncancelled = request;
    else if ((type == "SavePosition" || type == "InvoicePosition") && ofTheTerminalsOwn)
        m_uncancelled = ticketedOnly();
}

/// As a cancel of the terminal's own order would take off what the kitchen was told of it.
Value Mishaps::ticketedOnly() const
{
    Values entries;
    const List lines = toRecords(m_app.OrderArticles);
    for (const Value &line : lines.items()) {
        if (line["quantity_bon"].toNumber() != 0) {
            Record removal = line.asRecord();
            removal.set("qty", -line["qty"].toNumber());
            entries.push_back(removal);
        }
    }
    const List pending = toRecords(m_app._BONProcessor.ArticlesChanged);
    for (const Value &entry : pending.items()) {
        if (entry["quantity_bon"].toNumber() != 0)
            entries.push_back(entry);
    }
    return Record{{"data", Record{{"articles_changed", List(std::move(entries))}}}};
}

/// Whether the waiter, who sees on the register that the request was carried out, can let go of the order
/// on the terminal without a request that undoes or repeats it: the terminal lets go of an order left in
/// doubt without one. It offers no such way for an order that a payment has left in part: there the register
/// never carries the request out here.
bool Mishaps::mayLetGoOnceCarriedOut(const Value &request) const
{
    const auto piecesIn = [](const Values &rows) {
        double pieces = 0;
        for (const Value &row : rows)
            pieces += row["qty"].toNumber();
        return pieces;
    };
    return request["type"] != "InvoicePosition"
           || std::abs(piecesIn(request["data"]["articles"].items())
                       - piecesIn(toRecords(m_app.OrderArticles).items()))
                  < 1e-6;
}

std::optional<Mishaps::Doubt> Mishaps::takeDoubt()
{
    return std::exchange(m_doubt, std::nullopt);
}

void Mishaps::answerLate()
{
    m_unanswered = m_holding = false;
    m_standIn.release(m_mayTurnDown && m_dice.percent(20) ? 1 : 0);
}

void Mishaps::awaitQuiet()
{
    do {
        require(eventually([this] { return isQuiet(); }), "A request neither ends nor fails");
        settle();
    } while (!isQuiet());
}

bool Mishaps::isQuiet() const
{
    const QORClient &client = *m_app.POSClient;
    if (!client.lastRequest.has("type"))
        return true;
    if (Value(client.lastRequest) == m_endedRequest)
        return true;
    return Value(client.lastRequest) == m_arrived && (m_unanswered || !client.mayRetry());
}

void Mishaps::audit() const
{
    require(m_repeated.isEmpty(), "Sent again without a tap: " + m_repeated.join(", "));
    require(m_notFinite.isEmpty(), "A number that is not finite was sent: " + m_notFinite.join(", "));
    require(m_replies <= 1, QString("One request was answered %1 times").arg(m_replies));
    require(m_misanswered.isEmpty(), m_misanswered.join(", "));
}

bool Mishaps::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        m_sinceTap.clear();
    return false;
}

} // namespace qor::test
