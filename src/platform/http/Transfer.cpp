/*
 * Carries one HTTP request through to a single callback. The constructor schedules send(), which
 * makes a fresh manager and reply, and listen() ties their signals to the methods that gather the
 * body and judge the end. A redirect tears both objects down and goes through send() again, while
 * other endings go through finish(), which calls back once the teardown is done. m_manager and
 * m_reply are set and cleared together, and m_timer holds the one delayed step that is pending.
 */
#include "platform/http/Transfer.h"

#include "platform/config/Configuration.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace qor::http {
namespace {

constexpr int TemporaryRedirect = 307;
constexpr int PermanentRedirect = 308;
// Takes in the 3xx range as well, so a redirect status that names no target ends as an error.
constexpr int FirstUnsuccessfulStatus = 300;

QNetworkRequest networkRequest(const Request &request)
{
    QNetworkRequest result(request.url);
    // onFinished() has to see the target itself, so that follow() can put it through the address
    // check in send().
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A compressed reply could swell far past the limit before the first byte of it is counted.
    result.setRawHeader("Accept-Encoding", "identity");
    if (request.content)
        result.setHeader(QNetworkRequest::ContentTypeHeader, request.content->type);
    return result;
}

int statusOf(const QNetworkReply *reply)
{
    // Gives 0 without a reply, as after a refused address, and also when no HTTP status arrived,
    // since an invalid variant converts to 0.
    return reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

} // namespace

Transfer::Transfer(Request request, Callback done)
    : m_request(std::move(request))
    , m_done(std::move(done))
    , m_timer(Clock::nextFrame([this] { send(); }))
{
}

Transfer::~Transfer()
{
    abandon();
}

void Transfer::abandon()
{
    // Calling this again, or before anything was sent, only cancels the timer.
    m_timer.cancel();
    if (!m_manager)
        return;
    // We may be inside one of the reply's own signals, so it must outlive this call.
    QObject::disconnect(m_manager, &QNetworkAccessManager::authenticationRequired, m_manager, nullptr);
    // abort() emits finished() at once, which would lead back into onFinished() if the slots were
    // still connected.
    QObject::disconnect(m_reply, nullptr, m_reply, nullptr);
    std::exchange(m_reply, nullptr)->abort();
    std::exchange(m_manager, nullptr)->deleteLater();
}

void Transfer::send()
{
    if (!isAllowed(m_request.url))
        return finish(Error::ForbiddenAddress, QStringLiteral("The address is not an HTTPS address"));

    // Each hop starts afresh: a new host may be offered its own login, and the body of a redirect
    // is not mixed into the final one.
    m_loginOffered = false;
    m_body.clear();
    // A manager caches logins and connections, so one is not reused for the next hop.
    m_manager = new QNetworkAccessManager(QCoreApplication::instance());
    const QNetworkRequest request = networkRequest(m_request);
    m_reply =
        m_request.content ? m_manager->post(request, m_request.content->bytes) : m_manager->get(request);
    listen();
    restartIdleTimer();
}

void Transfer::listen()
{
    QObject::connect(m_manager, &QNetworkAccessManager::authenticationRequired, m_manager,
                     [this](QNetworkReply *, QAuthenticator *challenge) { answerChallenge(challenge); });
    QObject::connect(m_reply, &QNetworkReply::uploadProgress, m_reply, [this] { restartIdleTimer(); });
    QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_reply, [this] { restartIdleTimer(); });
    QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] { readBody(); });
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { onFinished(); });
}

void Transfer::restartIdleTimer()
{
    // Replaces the running timer, so the limit is on silence and not on the length of the whole
    // transfer.
    m_timer = Clock::current().after(
        IdleTimeout, [this] { finish(Error::TimedOut, QStringLiteral("The server has fallen silent")); });
}

void Transfer::answerChallenge(QAuthenticator *challenge)
{
    // A second challenge means that the login was refused; offering it again would never end.
    if (std::exchange(m_loginOffered, true))
        return;
    // Without a match the challenge stays unfilled and the request fails. The loop does not stop
    // at a match, so the later of two entries for a host wins.
    for (const HostLogin &login : Configuration::current().hostLogins) {
        if (login.host.compare(m_request.url.host(), Qt::CaseInsensitive) == 0) {
            challenge->setUser(login.user);
            challenge->setPassword(login.password);
        }
    }
}

void Transfer::readBody()
{
    // Counts the waiting bytes before taking them, so m_body cannot grow past the limit; a reply
    // of exactly LargestReply bytes still passes.
    if (m_body.size() + m_reply->bytesAvailable() > LargestReply) {
        // Aborting a reply from inside its own readyRead is not safe.
        QObject::disconnect(m_reply, nullptr, m_reply, nullptr);
        m_timer =
            Clock::nextFrame([this] { finish(Error::TooLarge, QStringLiteral("The reply is too large")); });
        return;
    }
    m_body += m_reply->readAll();
    restartIdleTimer();
}

void Transfer::onFinished()
{
    const QUrl location = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!location.isEmpty())
        return follow(location);
    // Comes before the check of error(), because Qt sets an error for a 404 too and the caller
    // should get the status.
    if (const int status = statusOf(m_reply); status >= FirstUnsuccessfulStatus)
        return finish(Error::Status, QStringLiteral("HTTP status %1").arg(status));
    if (m_reply->error() != QNetworkReply::NoError)
        return finish(Error::Transport, m_reply->errorString());
    finish(Error::None);
}

void Transfer::follow(const QUrl &location)
{
    // Must be read before abandon(), which clears m_reply.
    const int status = statusOf(m_reply);
    abandon();
    if (++m_redirects > MostRedirects)
        return finish(Error::TooManyRedirects, QStringLiteral("Too many redirects"));

    m_request.url = m_request.url.resolved(location);
    // After a 301, 302 or 303 the content is dropped and the next request is a GET; 307 and 308
    // post it again.
    if (status != TemporaryRedirect && status != PermanentRedirect)
        m_request.content.reset();
    send();
}

void Transfer::finish(Error error, const QString &errorText)
{
    // Status and body are collected while the reply still exists, and the callback is moved to a
    // local so that it survives the destruction of this object.
    const Reply result{error, errorText, statusOf(m_reply), std::move(m_body)};
    const Callback done = std::move(m_done);
    abandon();
    done(result); // May destroy this transfer.
}

} // namespace qor::http
