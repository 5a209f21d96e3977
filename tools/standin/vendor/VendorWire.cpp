#include "standin/vendor/VendorWire.h"

#include "platform/crypto/Ciphers.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Rsa.h"
#include "platform/files/Compression.h"
#include "standin/vendor/HttpServer.h"

#include <QRegularExpression>
#include <QUrlQuery>
#include <QXmlStreamReader>

namespace qor::standin {
namespace {

constexpr qsizetype Base64LineLength = 76;

QByteArray field(const QByteArray &query, const QString &name)
{
    return QUrlQuery(QString::fromUtf8(query)).queryItemValue(name, QUrl::FullyDecoded).toUtf8();
}

QByteArray unpackedField(const QByteArray &form, const QString &name)
{
    return zlib::uncompress(QByteArray::fromHex(field(form, name))).value_or("");
}

std::optional<QByteArray> decrypt(const QByteArray &form, const QByteArray &privateKey)
{
    const auto keyText = crypto::rsaDecrypt(unpackedField(form, "xkey"), privateKey);
    if (!keyText)
        return std::nullopt;
    const QByteArray iv = QByteArray::fromHex(field(*keyText, "iv"));
    return crypto::desCbcDecrypt(unpackedField(form, "xdata"), field(*keyText, "key"), iv);
}

} // namespace

std::optional<DataRequest> readDataRequest(const HttpRequest &request, const QByteArray &privateKey)
{
    const auto document = decrypt(request.body, privateKey);
    if (!document)
        return std::nullopt;

    DataRequest result{QUrlQuery(request.target).queryItemValue("UAID"), QString::fromUtf8(*document)};
    QXmlStreamReader xml(*document);
    xml.readNextStartElement();
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        result.attributes.set(attribute.name().toString(), attribute.value().toString());
    xml.readNextStartElement();
    result.payload = xml.readElementText();
    return xml.hasError() ? std::nullopt : std::optional(result);
}

std::optional<UploadedLog> readUploadedLog(const HttpRequest &request)
{
    const QByteArray boundary = request.headers.value("content-type").split('=').last();
    const qsizetype headSize = request.body.indexOf("\r\n\r\n");
    const qsizetype end = request.body.lastIndexOf("\r\n--" + boundary + "--");
    if (headSize < 0 || end < 0 || !request.body.startsWith("--" + boundary))
        return std::nullopt;

    const auto text = zlib::uncompress(request.body.left(end).mid(headSize + 4));
    if (!text)
        return std::nullopt;
    const QRegularExpression name(R"re( name="([^"]*)")re");
    return UploadedLog{name.match(QString::fromUtf8(request.body.left(headSize))).captured(1),
                       QString::fromUtf8(*text)};
}

QByteArray signedReply(const QByteArray &content, const QString &signature)
{
    const QByteArray digest = crypto::sha256Hex(content + signature.toUtf8()).toLatin1();
    const QByteArray base64 = content.toBase64();
    QByteArray reply = R"(<?xml version="1.0" encoding="utf-8"?><reply md=")" + digest + "\"><amf_object>";
    for (qsizetype at = 0; at < base64.size(); at += Base64LineLength)
        reply += base64.mid(at, Base64LineLength) + '\n';
    return reply + "</amf_object></reply>";
}

} // namespace qor::standin
