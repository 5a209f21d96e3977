#pragma once

#include <QHash>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <optional>

namespace qor::standin {

struct HttpRequest {
    QByteArray method;
    QUrl target; ///< Path and query.
    QHash<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;

    bool carriesLogin(const QString &user, const QString &password) const;
};

struct HttpResponse {
    int status = 200;
    QByteArray body;
    QByteArrayList headers; ///< Whole lines, such as "Location: /".

    static HttpResponse challenge();
};

/// Just enough of an HTTP/1.1 server, on loopback: one request for each connection.
class HttpServer {
public:
    /// A request for which it gives nothing is never answered.
    using Handler = std::function<std::optional<HttpResponse>(const HttpRequest &)>;

    /// Listens at once; port 0 takes any free one.
    explicit HttpServer(Handler handler, quint16 port = 0);

    /// 0 when the port could not be had.
    quint16 port() const { return m_port; }
    /// "http://127.0.0.1:PORT", followed by the path.
    QString address(const QString &path = {}) const;

    void setRefusing(bool refusing);

private:
    void accept();
    void answer(QTcpSocket &socket, const HttpRequest &request);

    Handler m_handler;
    QTcpServer m_server;
    quint16 m_port = 0;
};

} // namespace qor::standin
