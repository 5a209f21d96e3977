#pragma once

#include "platform/http/Http.h"

#include <optional>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;

namespace qor::http {

struct Content {
    QByteArray type;
    QByteArray bytes;
};

struct Request {
    QUrl url;
    std::optional<Content> content; ///< What is posted; a request without it is a GET.
};

/// One request under way. It follows redirects itself, as a new request each, so that every address is
/// checked like the first and nothing meant for one host travels on to the next.
class Transfer {
public:
    Transfer(Request request, Callback done);
    ~Transfer();
    Q_DISABLE_COPY_MOVE(Transfer)

    void abandon();

private:
    void send();
    void listen();
    void restartIdleTimer();
    void answerChallenge(QAuthenticator *challenge);
    void readBody();
    void onFinished();
    void follow(const QUrl &location);
    void finish(Error error, const QString &errorText = {});

    Request m_request;
    Callback m_done;
    int m_redirects = 0;
    bool m_loginOffered = false;
    QByteArray m_body;
    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    Subscription m_timer;
};

} // namespace qor::http
