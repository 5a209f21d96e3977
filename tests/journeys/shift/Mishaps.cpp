#include "journeys/shift/Mishaps.h"

#include "journeys/shift/Require.h"
#include "shell/QORRodod.h"
#include "shell/link/QORClient.h"
#include "support/Waiting.h"

#include <QEvent>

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
}

void Mishaps::roll()
{
    m_standIn.forgetRequests();
    m_standIn.behave();
    if (!m_dice.percent(RefusedPercent))
        return;
    m_standIn.misbehave({Fault::Refuse});
    happened.raise("connections refused");
}

void Mishaps::onRequest(const Value &request)
{
    const QString type = request["type"].toString();
    if (m_sinceTap.contains(type))
        m_repeated.append(type);
    m_sinceTap.insert(type);
    m_arrived = m_app.POSClient->lastRequest;
    m_unanswered = false;
    happened.raise(type);

    // A refused cancel lets go of the order. Unless the register holds that, the kitchen is never told.
    m_mayTurnDown = type != "CancelPosition" || request["data"]["invoice_id"].toInt() > 0;
    const bool writes = type == "SavePosition" || type == "InvoicePosition" || type == "CancelPosition";
    if (m_dice.percent(writes ? FaultyWritePercent : FaultyReadPercent))
        strike(type);
}

void Mishaps::strike(const QString &type)
{
    const Mishap mishap = m_dice.oneOf({late,
                                        late,
                                        late,
                                        errorCode,
                                        errorCode,
                                        {"error name", Fault::ErrorName},
                                        {"closed early", Fault::CloseEarly},
                                        {"garbage", Fault::Garbage}});
    if (mishap.fault == Fault::ErrorCode && !m_mayTurnDown)
        return;
    m_standIn.misbehave({.fault = mishap.fault, .type = type, .code = m_dice.oneOf({1, 2})});
    m_unanswered = mishap.fault != Fault::ErrorCode;
    m_holding = mishap.fault == Fault::Hold;
    happened.raise(mishap.name);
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
    return Value(client.lastRequest) == m_arrived && (m_unanswered || !client.mayRetry());
}

void Mishaps::audit() const
{
    require(m_repeated.isEmpty(), "Sent again without a tap: " + m_repeated.join(", "));
}

bool Mishaps::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        m_sinceTap.clear();
    return false;
}

} // namespace qor::test
