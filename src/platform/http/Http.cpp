#include "platform/http/Http.h"

#include "platform/http/Transfer.h"

#include <QHostAddress>
#include <QUuid>

namespace qor::http {
namespace {

Subscription start(Request request, Callback done)
{
    auto transfer = std::make_shared<Transfer>(std::move(request), std::move(done));
    return Subscription([transfer = std::move(transfer)] { transfer->abandon(); });
}

/// A quote or a line break in a name would end the header that carries it.
QByteArray quoted(const QString &name)
{
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

bool isLoopback(const QString &host)
{
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

} // namespace

Subscription get(const QUrl &url, Callback done)
{
    return start({.url = url}, std::move(done));
}

Subscription postForm(const QUrl &url, const std::vector<FormField> &fields, Callback done)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return start({url, Content{"application/x-www-form-urlencoded", pairs.join('&')}}, std::move(done));
}

Subscription upload(const QUrl &url, const FilePart &file, Callback done)
{
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body = "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=" + quoted(file.fieldName);
    body += "; filename=" + quoted(file.fileName) + "\r\n";
    body += "Content-Type: application/octet-stream\r\n\r\n";
    body += file.contents + "\r\n--" + boundary + "--\r\n";
    return start({url, Content{"multipart/form-data; boundary=" + boundary, body}}, std::move(done));
}

bool isAllowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return url.scheme() == u"https" || (url.scheme() == u"http" && isLoopback(url.host()));
}

} // namespace qor::http
