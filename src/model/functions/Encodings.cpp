/*
 * Thin wrappers that turn texts, bytes and values into encoded or hashed form.
 */
#include "model/functions/Encodings.h"

#include "platform/crypto/Digest.h"
#include "platform/value/Json.h"

namespace qor::AppFunctions {

QString Base64url_encode(const QString &text)
{
    return QString::fromLatin1(
        text.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray Base64Decode(const QString &text)
{
    // Reads the standard alphabet, so the "-" and "_" that Base64url_encode can produce are
    // skipped, not decoded.
    return QByteArray::fromBase64(text.toLatin1());
}

QString SHA256HashBytes(const QByteArray &bytes)
{
    return crypto::sha256Hex(bytes);
}

QString JSONEncode(const Value &value)
{
    const Result<QString> text = json::encode(value);
    // The error is dropped, leaving the caller just the empty text.
    return text ? *text : QString();
}

} // namespace qor::AppFunctions
