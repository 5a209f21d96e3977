#pragma once

#include <QString>

namespace qor {

/// Encrypts one text the way the vendor's system server expects it: DES in CBC mode under a fresh IV.
class Crypter {
public:
    Crypter(const QString &text, const QString &key);

    /// A new request key: 8 printable characters, never "&" or "=".
    static QString keyMake();

    QString xdata; ///< The ciphertext, in hexadecimal digits.
    QString xiv; ///< The IV, in hexadecimal digits.
};

} // namespace qor
