#include "shell/link/RegisterLink.h"

#include "model/QORProtocol.h"
#include "platform/value/Dump.h"
#include "services/bus/StaticEventDispatcher.h"
#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"
#include "shell/link/StoringReplies.h"
#include "shell/sync/SynchronizationChain.h"

namespace qor {
namespace {

constexpr int TriesPerClient = 3;
/// The register's texts may be long; the log quotes no more of a type than this.
constexpr qsizetype MaxQuotedType = 64;

/// The payload by which the register says that it could not serve a request.
bool isErrorAnswer(const Value &data)
{
    return data["payload"] == Value("Error name");
}

/// A reply that replaces a list, or that a screen shows as one. Without its list it is not an empty one:
/// taken so, it would leave the terminal with no users, no payment methods or no tables, and say nothing.
bool lacksItsList(const QString &type, const Value &data)
{
    using namespace QORProtocol;
    const bool isListReply = SynchronizationChain::hasStep(type) || type == ClientsSearch || type == Tables
                             || type == Positions || type == PositionArticles;
    return isListReply && !data["payload"].isSequence();
}

} // namespace

RegisterLink::RegisterLink(QORRodod &app)
    : m_app(app)
{
}

void RegisterLink::POSClientNew()
{
    abandonRequest();
    POSClientretry = 0;
    if (m_app.POSClient)
        m_app.POSClient->CloseAndRemoveEventListeners();
    m_app.POSClient = std::make_shared<QORClient>(m_app.synchronizing);
    listenTo(*m_app.POSClient);
}

void RegisterLink::send(const QString &type, const Value &data)
{
    POSClientNew();
    m_app.POSClient->SendToServer(type, data);
}

bool RegisterLink::awaitsStoringReply() const
{
    return awaitsReply() && !m_lost && m_app.POSClient->storesSomething();
}

void RegisterLink::listenTo(QORClient &client)
{
    using Message = QORClientMessage;
    m_listening.clear();
    m_listening.push_back(
        client.on<Message>(Message::Data, [this](auto &event) { _serverData(event.data); }));
    m_listening.push_back(client.on<Message>(Message::Error, [this](auto &event) { _offline(event.data); }));
    m_listening.push_back(client.aboutToSend.connect([this](const QString &type) { awaitReplyTo(type); }));
    m_listening.push_back(client.progressed.connect([this] { progressed.raise(); }));
    m_listening.push_back(client.unanswered.connect([this, &client] {
        fail(client.isWritten() ? RequestFailure::Unusable : RequestFailure::Unreachable);
    }));
}

void RegisterLink::awaitReplyTo(const QString &type)
{
    abandonRequest();
    m_awaited = type;
    m_lost = false;
    sending.raise(type);
}

void RegisterLink::abandonRequest()
{
    if (!std::exchange(m_awaited, {}).isEmpty())
        m_app.requestAbandoned.raise();
}

void RegisterLink::_serverData(const Value &envelope)
{
    const Value &data = envelope["data"];
    if (!data.isRecord() || isErrorAnswer(data)) {
        m_app.synchronizing = true;
        // Whatever came back, the request was written: a save may have been carried out all the same, since
        // the error answer does not say how far the register got.
        return fail(RequestFailure::Unusable);
    }

    const QString type = envelope["type"].toString();
    AppMobileMaster::LogToFile("INFO: function _serverData, RECV evt.Data.type: "
                               + AppMobileMaster::Quote(type));
    if (type != m_awaited)
        return answeredOtherwise(type);
    if (lacksItsList(type, data))
        return refuse("a reply of type " + type + " without its list is not acted on");
    // Taken for a refusal, it would invite the waiter to save or charge the card a second time.
    if (m_app.POSClient->storesSomething() && !saysHowFarItGot(type, data))
        return refuse("the reply to " + type + " does not say whether it was carried out");
    m_awaited.clear();
    replied.raise(type, data);
    m_app.requestEnded.raise();
}

void RegisterLink::answeredOtherwise(const QString &type)
{
    // Acted on, a list sent in answer to another request would replace the wrong list.
    AppMobileMaster::LogToFile("WARNING: function _serverData, a reply of type " + type.left(MaxQuotedType)
                               + " to " + m_awaited + " is not acted on");
    fail(RequestFailure::Unusable);
}

void RegisterLink::refuse(const QString &reason)
{
    AppMobileMaster::LogToFile("WARNING: function _serverData, " + reason);
    fail(RequestFailure::Unusable);
}

void RegisterLink::_offline(const Value &error)
{
    // Broken after it was written, a request that stores something may have been carried out, as when the
    // register hangs up: it is not tried again, and the waiter is not told that the register was out of
    // reach.
    if (m_app.POSClient->isWritten() && m_app.POSClient->storesSomething())
        return fail(RequestFailure::Unusable);
    if (++POSClientretry < TriesPerClient && m_app.POSClient->mayRetry())
        m_app.POSClient->RetrySendToServer();
    else
        giveUp(error);
}

void RegisterLink::giveUp(const Value &error)
{
    AppMobileMaster::LogToFile("ERROR: function _offline: " + AppMobileMaster::Quote(dump(error)));
    m_app.Vibrate(AppVars::SIGNAL_ERROR);

    // The fresh client comes first, so that a request which a listener sends is not dropped with the old one.
    m_awaited.clear();
    POSClientNew();
    StaticEventDispatcher::dispatchEvent(StaticEvent(QORProtocol::CONNECTION_ERROR));
    if (awaitsReply())
        return;
    gaveUp.raise();
    fail(RequestFailure::Unreachable);
}

void RegisterLink::fail(RequestFailure failure)
{
    m_lost = true;
    if (failure == RequestFailure::Unusable && m_app.POSClient->storesSomething())
        leftInDoubt.raise(m_app.POSClient->lastRequest["type"].toString());
    m_app.requestFailed.raise(failure);
    failed.raise();
    m_app.requestEnded.raise();
}

} // namespace qor
