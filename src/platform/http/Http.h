#pragma once

#include "platform/time/Clock.h"

#include <QUrl>

#include <vector>

/// The HTTP client. Every request follows redirects, uses no cache and no cookies, checks certificates, and
/// answers a host's challenge with the login that the configuration lists for that very host.
///
/// A request calls back exactly once, never from inside the call that started it. Ending its subscription
/// abandons it.
namespace qor::http {

inline constexpr Milliseconds IdleTimeout{30'000};
inline constexpr qsizetype LargestReply = 8 * 1024 * 1024;
inline constexpr int MostRedirects = 10;

enum class Error { None, ForbiddenAddress, Transport, TimedOut, TooLarge, TooManyRedirects, Status };

struct Reply {
    Error error = Error::None;
    QString errorText;
    int status = 0; ///< 0 when no server gave a final answer.
    QByteArray body;

    bool ok() const { return error == Error::None; }
};

struct FormField {
    QString name;
    QString value;
};

struct FilePart {
    QString fieldName;
    QString fileName;
    QByteArray contents;
};

using Callback = std::function<void(const Reply &)>;

Subscription get(const QUrl &url, Callback done);
Subscription postForm(const QUrl &url, const std::vector<FormField> &fields, Callback done);
/// Posts the file as a multipart form.
Subscription upload(const QUrl &url, const FilePart &file, Callback done);

/// HTTPS goes anywhere; plain HTTP never leaves this machine.
bool isAllowed(const QUrl &url);

} // namespace qor::http
