#pragma once

#include <QString>

namespace qor::crypto {

/// 64 lower-case hexadecimal digits.
QString sha256Hex(const QByteArray &bytes);

/// 32 lower-case hexadecimal digits.
QString md5Hex(const QByteArray &bytes);

} // namespace qor::crypto
