#include "services/vendor/Crypter.h"

#include "platform/crypto/Ciphers.h"
#include "platform/crypto/Random.h"

namespace qor {

Crypter::Crypter(const QString &text, const QString &key)
{
    const QByteArray keyBytes = key.toUtf8().leftJustified(crypto::desBlockSize, '0', true);
    const QByteArray iv = crypto::randomBytes(crypto::desBlockSize);
    xdata = QString::fromLatin1(crypto::desCbcEncrypt(text.toUtf8(), keyBytes, iv).value_or("").toHex());
    xiv = QString::fromLatin1(iv.toHex());
}

QString Crypter::keyMake()
{
    // The key travels inside a query text, so it holds nothing that such a text splits at or decodes.
    constexpr QStringView alphabet = u" !$*-._~"
                                     "0123456789"
                                     "abcdefghijklmnopqrstuvwxyz"
                                     "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                     " !$*-._~";
    QString key;
    while (key.size() < crypto::desBlockSize)
        key += alphabet[static_cast<qsizetype>(crypto::randomFraction() * (alphabet.size() - 1))];
    return key;
}

} // namespace qor
