#pragma once

#include <QByteArray>

#include <optional>

/// The zlib format (RFC 1950), with nothing in front of it.
namespace qor::zlib {

QByteArray compress(const QByteArray &bytes);

/// Nothing when the bytes are damaged or cut short, or would grow beyond the limit.
std::optional<QByteArray> uncompress(const QByteArray &bytes, qsizetype limit = 256 << 20);

} // namespace qor::zlib
