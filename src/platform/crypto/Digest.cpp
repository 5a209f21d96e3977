/*
 * Hashes a byte array in one call and spells the digest in hexadecimal, two digits to a byte.
 */
#include "platform/crypto/Digest.h"

#include <QCryptographicHash>

namespace qor::crypto {

QString sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString md5Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

} // namespace qor::crypto
