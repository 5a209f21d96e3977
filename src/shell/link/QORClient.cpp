#include "shell/link/QORClient.h"

#include "model/QORProtocol.h"
#include "model/functions/Files.h"
#include "model/state/AppVars.h"
#include "platform/amf3/Amf3.h"
#include "platform/amf3/Decoder.h"
#include "platform/config/Configuration.h"
#include "platform/time/Clock.h"
#include "platform/value/Dump.h"
#include "services/store/AppMobileMaster.h"
#include "shell/link/SocketPointer.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace qor {
namespace {

constexpr Milliseconds ConnectTimeout(4400);
constexpr qsizetype MaxReplyBytes = qsizetype(64) * 1024 * 1024;

qint64 nowInMilliseconds()
{
    return Clock::current().now().toMSecsSinceEpoch();
}

} // namespace

struct QORClient::Connection {
    SocketPointer<QTcpSocket> socket{new QTcpSocket};
    amf3::Decoder reply;
    Subscription timeout;
    Subscription ending;
};

QORClient::QORClient(bool &synchronizing)
    : m_synchronizing(synchronizing)
{
}

QORClient::~QORClient() = default;

void QORClient::SendToServer(const QString &type, const Value &data)
{
    const auto keptAlive = weak_from_this().lock();
    const Value timestamp = lastRequest.has("timestamp") ? lastRequest["timestamp"] : nowInMilliseconds();
    const Record request{{"timestamp", timestamp}, {"type", type}, {"data", data}};
    aboutToSend.raise(type);
    lastRequest = request;
    Connect();
}

void QORClient::RetrySendToServer()
{
    if (mayRetry())
        Connect();
}

void QORClient::setBudget(qsizetype weight)
{
    m_budget = weight;
    if (m_connection)
        m_connection->reply.setBudget(weight);
}

void QORClient::CloseAndRemoveEventListeners()
{
    m_connection.reset();
}

bool QORClient::mayRetry() const
{
    return m_progress == Progress::Unwritten || (m_progress == Progress::Written && !storesSomething());
}

bool QORClient::storesSomething() const
{
    using namespace QORProtocol;
    const QString type = lastRequest["type"].toString();
    return type == SavePosition || type == InvoicePosition || type == CancelPosition || type == ClientInsert
           || type == SaveClient;
}

void QORClient::Connect()
{
    m_connection = std::make_unique<Connection>();
    m_connection->reply.setBudget(m_budget);
    m_progress = Progress::Unwritten;
    timeConnect =
        Clock::current().steady().count(); // How long it took is told whatever the device's time does.

    const QString host = AppVars::ClientData["serverIP"].toString().trimmed();
    if (host.isEmpty())
        m_connection->ending = Clock::nextFrame([this] { refuseAddress(); });
    else
        connectTo(host);
}

void QORClient::connectTo(const QString &host)
{
    QTcpSocket *socket = m_connection->socket.get();
    QObject::connect(socket, &QTcpSocket::connected, [this] { socketConnected(); });
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { socketData(socket->readAll()); });
    // Qt reports some errors from inside connectToHost, when the sender is not yet listening.
    QObject::connect(socket, &QTcpSocket::errorOccurred, [this] { endAtNextFrame(); });
    m_connection->timeout =
        Clock::current().after(ConnectTimeout, [this] { socketError("Connect timed out"); });
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->connectToHost(host, Configuration::current().registerPort);
}

void QORClient::refuseAddress()
{
    CloseAndRemoveEventListeners();
    raise(QORClientMessage::Error);
}

void QORClient::socketConnected()
{
    m_connection->timeout.cancel();
    m_progress = Progress::Written;
    const Record envelope{
        {"IUID", AppVars::IUID}, {"type", lastRequest["type"]}, {"data", lastRequest["data"]}};
    m_connection->socket->write(amf3::encode(envelope));
    m_connection->socket->flush();
}

void QORClient::socketData(const QByteArray &chunk)
{
    if (chunk.isEmpty())
        return;
    if (m_progress == Progress::Answered)
        return dropAfterReply(chunk.size());
    progressed.raise();

    amf3::Decoder &reply = m_connection->reply;
    const qsizetype room = MaxReplyBytes - reply.bytesFed();
    const auto state = reply.feed(QByteArrayView(chunk).first(std::min(chunk.size(), room)));
    if (state == amf3::Decoder::State::Complete) {
        m_progress = Progress::Answered;
        const qsizetype behind = reply.bytesBehind();
        m_replyWeight = reply.weight();
        const Value envelope = reply.take();
        // Closed before the reply is acted on, which may send the next request on this client.
        if (behind > 0)
            dropAfterReply(behind);
        raise(QORClientMessage::Data, envelope);
    } else if (state == amf3::Decoder::State::Malformed) {
        dropReply("malformed reply: " + reply.error());
    } else if (chunk.size() >= room) {
        dropReply("oversized reply");
    }
}

void QORClient::endAtNextFrame()
{
    // Qt calls the register's close an error. Retrying on it would send a payment twice.
    const QTcpSocket &socket = *m_connection->socket;
    const bool closed = socket.error() == QAbstractSocket::RemoteHostClosedError;
    m_connection->ending = Clock::nextFrame([this, closed, description = socket.errorString()] {
        if (closed)
            socketClosed();
        else
            socketError(description);
    });
}

void QORClient::socketError(const QString &description)
{
    // An idle connection that breaks after its reply has lost nothing.
    if (m_progress == Progress::Answered)
        return socketClosed();

    const Value error = Record{{"text", description}};
    recordFailure(description);
    m_synchronizing = false;
    CloseAndRemoveEventListeners();
    raise(QORClientMessage::Error, error);
}

void QORClient::recordFailure(const QString &description) const
{
    const QString elapsed = QString::number(Clock::current().steady().count() - timeConnect);
    AppMobileMaster::LogToFile("ERROR: function socketError: " + AppMobileMaster::Quote(description)
                               + " ms:\n" + elapsed + "\n" + AppMobileMaster::Quote(dump(lastRequest)));
    AppFunctions::FilePutContents("error_request.dat", lastRequest, "write", false);
}

void QORClient::socketClosed()
{
    const auto keptAlive = weak_from_this().lock();
    endWithoutError();
    raise(QORClientMessage::NotConnected);
}

void QORClient::dropReply(const QString &reason)
{
    AppMobileMaster::LogToFile("ERROR: function socketData: " + reason
                               + ", request: " + lastRequest["type"].toString());
    endWithoutError();
}

void QORClient::dropAfterReply(qsizetype size)
{
    // A request has one answer: a register that repeats itself would otherwise charge a card twice.
    AppMobileMaster::LogToFile("WARNING: function socketData: " + QString::number(size)
                               + " bytes after the reply to " + lastRequest["type"].toString()
                               + " are not read");
    endWithoutError();
}

void QORClient::endWithoutError()
{
    m_synchronizing = false;
    CloseAndRemoveEventListeners();
    if (m_progress != Progress::Answered)
        unanswered.raise();
}

void QORClient::raise(const QString &type, const Value &data)
{
    const auto keptAlive = weak_from_this().lock();
    dispatchEvent(QORClientMessage(type, data));
}

} // namespace qor
