#pragma once

#include <QByteArray>

#include <optional>

namespace qor::crypto {

struct RsaKeyPair {
    QByteArray publicPem; ///< X.509 SubjectPublicKeyInfo.
    QByteArray privatePem;
};

/// One block with PKCS#1 v1.5 padding. The key may stand in the middle of other text.
/// Nothing when there is no RSA public key in the text, or the bytes do not fit a block.
std::optional<QByteArray> rsaEncrypt(const QByteArray &plain, const QByteArray &publicPem);

/// The server's side of the exchange.
std::optional<QByteArray> rsaDecrypt(const QByteArray &cipher, const QByteArray &privatePem);
RsaKeyPair rsaGenerateKeyPair(unsigned bits = 2048);

} // namespace qor::crypto
