#include "standin/vendor/HttpServer.h"

#include <QTcpSocket>

namespace qor::standin {
namespace {

constexpr QByteArrayView EndOfHead = "\r\n\r\n";

/// Nothing while a part of it is still to come.
std::optional<HttpRequest> parseRequest(const QByteArray &bytes)
{
    const qsizetype headSize = bytes.indexOf(EndOfHead);
    if (headSize < 0)
        return std::nullopt;

    QByteArrayList lines = bytes.left(headSize).split('\n');
    const QByteArrayList firstLine = lines.takeFirst().split(' ');
    HttpRequest request{firstLine[0], QUrl::fromEncoded(firstLine.value(1))};
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }

    const qsizetype bodyAt = headSize + EndOfHead.size();
    if (bytes.size() - bodyAt < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    request.body = bytes.mid(bodyAt);
    return request;
}

QByteArray toBytes(const HttpResponse &response)
{
    const QByteArrayList head{
        "HTTP/1.1 " + QByteArray::number(response.status) + " Answer",
        "Content-Length: " + QByteArray::number(response.body.size()),
        "Connection: close",
    };
    return (head + response.headers).join("\r\n") + EndOfHead.toByteArray() + response.body;
}

} // namespace

bool HttpRequest::carriesLogin(const QString &user, const QString &password) const
{
    return headers.value("authorization") == "Basic " + QString(user + u':' + password).toUtf8().toBase64();
}

HttpResponse HttpResponse::challenge()
{
    return {.status = 401, .headers = {R"(WWW-Authenticate: Basic realm="vendor")"}};
}

HttpServer::HttpServer(Handler handler, quint16 port)
    : m_handler(std::move(handler))
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    if (m_server.listen(QHostAddress::LocalHost, port))
        m_port = m_server.serverPort();
}

QString HttpServer::address(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path;
}

void HttpServer::setRefusing(bool refusing)
{
    if (refusing)
        m_server.close();
    else if (!m_server.isListening())
        m_server.listen(QHostAddress::LocalHost, m_port);
}

void HttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [this, socket, bytes = QByteArray()]() mutable {
                             bytes += socket->readAll();
                             if (const auto request = parseRequest(bytes))
                                 answer(*socket, *request);
                         });
    }
}

void HttpServer::answer(QTcpSocket &socket, const HttpRequest &request)
{
    if (const auto response = m_handler(request)) {
        socket.write(toBytes(*response));
        socket.disconnectFromHost();
    }
}

} // namespace qor::standin
