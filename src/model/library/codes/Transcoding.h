#pragma once

#include "platform/Result.h"
#include "platform/value/Value.h"

/// Base64 without line breaks, JSON, and digests as lower-case hexadecimal digits.
namespace qor::AppFunctions {

/// Empty for an unknown character set.
QByteArray StringToByteArray(const QString &text = {}, const QString &charset = "UTF-8");

QString Base64Encode(const QByteArray &bytes);
/// Of the UTF-8 bytes of the value's text.
QString Base64EncodeObject(const Value &value);
QString Base64encoded_to_Base64urlencoded(const QString &base64);
QString Base64url_decode(const QString &text);

Result<Value> JSONDecode(const QString &text);

/// Of the UTF-8 bytes behind their count in 16 bits; empty for a text whose count does not fit them.
QString SHA256HashString(const QString &text = {});
QString MD5HashString(const QString &text);
QString MD5HashBytes(const QByteArray &bytes);

} // namespace qor::AppFunctions
