#include "platform/files/Compression.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

namespace qor::zlib {

QByteArray compress(const QByteArray &bytes)
{
    uLongf size = compressBound(bytes.size());
    QByteArray compressed(size, Qt::Uninitialized);
    const int status = ::compress(reinterpret_cast<Bytef *>(compressed.data()), &size,
                                  reinterpret_cast<const Bytef *>(bytes.data()), bytes.size());
    if (status != Z_OK)
        qBadAlloc(); // With room for the worst case, nothing else can go wrong.
    compressed.truncate(size);
    return compressed;
}

std::optional<QByteArray> uncompress(const QByteArray &bytes, qsizetype limit)
{
    z_stream stream{.next_in = reinterpret_cast<const Bytef *>(bytes.data()),
                    .avail_in = static_cast<uInt>(bytes.size())};
    int status = inflateInit(&stream);
    const auto cleanUp = qScopeGuard([&stream] { inflateEnd(&stream); });

    QByteArray result;
    while (status == Z_OK && result.size() <= limit) {
        Bytef piece[16'384];
        stream.next_out = piece;
        stream.avail_out = sizeof(piece);
        status = inflate(&stream, Z_NO_FLUSH);
        result.append(reinterpret_cast<const char *>(piece), stream.next_out - piece);
    }
    if (status != Z_STREAM_END || result.size() > limit)
        return std::nullopt;
    return result;
}

} // namespace qor::zlib
