/*
 * Converts between texts, bytes, Base64 and JSON, and computes digests of texts. Texts are turned
 * into UTF-8 before they are digested, and the MD5 of a text goes through the MD5 of bytes.
 */
#include "model/library/codes/Transcoding.h"

#include "model/functions/Encodings.h"
#include "platform/crypto/Digest.h"
#include "platform/value/Json.h"

#include <QStringEncoder>

namespace qor::AppFunctions {

QByteArray StringToByteArray(const QString &text, const QString &charset)
{
    QStringEncoder encoder(charset.toLatin1().constData());
    // The conversion to QByteArray runs the encoder, so validity is tested first.
    return encoder.isValid() ? QByteArray(encoder(text)) : QByteArray();
}

QString Base64Encode(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QString Base64EncodeObject(const Value &value)
{
    return Base64Encode(value.toString().toUtf8());
}

QString Base64encoded_to_Base64urlencoded(const QString &base64)
{
    // Works on a copy, as replace() and remove() change the text in place. "a+/=" becomes "a-_".
    return QString(base64).replace('+', '-').replace('/', '_').remove('=');
}

QString Base64url_decode(const QString &text)
{
    // The padding that the encoded form drops is not needed here.
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1(), QByteArray::Base64UrlEncoding));
}

Result<Value> JSONDecode(const QString &text)
{
    return json::decode(text);
}

QString SHA256HashString(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > 0xFFFF)
        return {};
    // High byte first: "abc" is digested as 00 03 61 62 63, so the result differs from a plain
    // SHA-256 of the text. The explicit size below matters, as these bytes may be zero and have no
    // terminator.
    const char count[] = {static_cast<char>(bytes.size() >> 8), static_cast<char>(bytes.size() & 0xFF)};
    return SHA256HashBytes(QByteArray(count, sizeof count) + bytes);
}

QString MD5HashString(const QString &text)
{
    // No count goes in front here, unlike in SHA256HashString.
    return MD5HashBytes(text.toUtf8());
}

QString MD5HashBytes(const QByteArray &bytes)
{
    return crypto::md5Hex(bytes);
}

} // namespace qor::AppFunctions
