#pragma once

#include <QByteArray>

#include <optional>

/// Each gives nothing for a key or an IV of the wrong size, or for bytes that do not decrypt.
namespace qor::crypto {

inline constexpr qsizetype desBlockSize = 8; ///< Also the size of its key and its IV.
inline constexpr qsizetype aesKeySize = 32;

/// DES in CBC mode with PKCS#5 padding, which is what the vendor's system server speaks.
std::optional<QByteArray> desCbcEncrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv);
std::optional<QByteArray> desCbcDecrypt(const QByteArray &cipher, const QByteArray &key,
                                        const QByteArray &iv);

/// AES-256-GCM under a fresh nonce: 12 bytes of nonce, the ciphertext, 16 bytes of tag.
std::optional<QByteArray> aesGcmSeal(const QByteArray &plain, const QByteArray &key);
std::optional<QByteArray> aesGcmOpen(const QByteArray &sealed, const QByteArray &key);

} // namespace qor::crypto
