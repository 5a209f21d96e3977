#pragma once

#include "platform/value/Value.h"

namespace qor::AppFunctions {

/// Of the text's UTF-8 bytes, without padding or line breaks.
QString Base64url_encode(const QString &text);

/// Characters outside the alphabet are skipped.
QByteArray Base64Decode(const QString &text);

/// 64 lower-case hexadecimal digits.
QString SHA256HashBytes(const QByteArray &bytes);

/// Empty for a value that has no JSON text, such as one that contains itself.
QString JSONEncode(const Value &value);

} // namespace qor::AppFunctions
