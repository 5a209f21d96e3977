/*
 * Sends one encrypted request and turns the reply into a Value. m_keyFetch obtains the public key
 * first; its event leads to post(), which encrypts the payload under the request key and the
 * request key under the public key. Success and failure both finish in end(), which sets response
 * before it raises the reply event, so a listener can read it.
 */
#include "services/vendor/HTTPData.h"

#include "model/state/AppVars.h"
#include "platform/crypto/Rsa.h"
#include "platform/files/Compression.h"
#include "platform/http/Http.h"
#include "services/store/AppMobileMaster.h"
#include "services/vendor/Crypter.h"

#include <QCoreApplication>

namespace qor {
namespace {

QString packed(const QByteArray &bytes)
{
    return QString::fromLatin1(zlib::compress(bytes).toHex());
}

QString withInstallationId(const QString &url)
{
    return url + (url.contains(u'?') ? "&UAID=" : "?UAID=") + AppMobileMaster::UAID;
}

} // namespace

HTTPData::HTTPData(Request request)
    : m_request(std::move(request))
{
    m_gotKey = m_keyFetch.on(GetSrvPubKey::GotKey, [this](const Event &) { post(); });
    m_gotNoKey = m_keyFetch.on(GetSrvPubKey::GotNoKey, [this](const Event &) {
        logError(QStringLiteral("404. requesting SPK"));
        end(nullptr);
    });
}

void HTTPData::send(Request request)
{
    struct Unattended : QObject, HTTPData {
        using HTTPData::HTTPData;
    };
    auto *unattended = new Unattended(std::move(request));
    // The application owns the object, so one still waiting when the program ends is destroyed
    // with it.
    unattended->setParent(QCoreApplication::instance());
    unattended->m_release = [unattended] { unattended->deleteLater(); };
}

Record HTTPData::parseQuery(const QString &text)
{
    Record fields;
    // The text a=1&b gives a the text 1 and b an absent value.
    for (const QString &piece : text.split(u'&')) {
        const QStringList parts = piece.split(u'=');
        fields.set(parts[0], parts.size() > 1 ? Value(parts[1]) : Value());
    }
    return fields;
}

void HTTPData::post()
{
    const Crypter crypter(m_request.payload, m_request.requestKey);
    const QString keyText = "key=" + m_request.requestKey + "&iv=" + crypter.xiv;
    const auto sealedKey =
        crypto::rsaEncrypt(keyText.toUtf8(), AppVars::ServerData["pubKey"].toString().toUtf8());
    if (!sealedKey)
        return end(nullptr);

    // xdata is turned back into bytes because packed() compresses and writes hexadecimal digits
    // itself.
    const std::vector<http::FormField> form{{"xdata", packed(QByteArray::fromHex(crypter.xdata.toLatin1()))},
                                            {"xkey", packed(*sealedKey)}};
    m_post = http::postForm(withInstallationId(m_request.url), form, [this](const http::Reply &reply) {
        end(reply.ok() ? read(reply.body) : nullptr);
    });
}

Value HTTPData::read(const QByteArray &body) const
{
    return m_request.format == Format::Binary ? Value(body) : Value(parseQuery(QString::fromUtf8(body)));
}

void HTTPData::end(const Value &reply)
{
    // For an unattended request this calls deleteLater(), which defers the deletion, so the object
    // remains usable for the rest of end().
    if (m_release)
        m_release();
    // Without a reply event the outcome is dropped: response stays unset and a failure is not
    // logged here.
    if (m_request.replyEvent == NoCheckback)
        return;
    if (reply.isNull())
        logError(QStringLiteral("500. Data not valid"));
    response = reply;
    dispatchEvent(Event(m_request.replyEvent));
}

void HTTPData::logError(const QString &what) const
{
    AppMobileMaster::LogToFile(
        QStringLiteral("DATA: %1 System ERROR:%2").arg(m_request.appName, AppMobileMaster::Quote(what)));
}

} // namespace qor
