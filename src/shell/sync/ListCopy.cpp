#include "shell/sync/ListCopy.h"

#include "platform/amf3/Amf3.h"
#include "platform/amf3/Decoder.h"
#include "platform/files/Compression.h"

namespace qor {
namespace {

/// Well under the size from which the heap maps a block apart, so that a piece takes the place of the
/// records written into it.
constexpr qsizetype pieceSize = 64 * 1024;

} // namespace

ListCopy::ListCopy(Values records)
{
    amf3::ArrayWriter writer(std::ssize(records));
    for (Value &record : records) {
        writer.write(std::exchange(record, Value()));
        if (writer.untaken() >= pieceSize)
            keep(writer.takeBytes());
    }
    records = Values();
    keep(writer.takeBytes());
}

void ListCopy::keep(const QByteArray &bytes)
{
    QByteArray &piece = m_pieces.emplace_back(zlib::compress(bytes));
    piece.squeeze(); // It was made with room for bytes that do not compress.
}

Values ListCopy::records() const
{
    amf3::Decoder decoder;
    for (const QByteArray &piece : m_pieces) {
        const std::optional<QByteArray> bytes = zlib::uncompress(piece);
        if (!bytes || decoder.feed(*bytes) == amf3::Decoder::State::Malformed)
            return {};
    }
    return decoder.state() == amf3::Decoder::State::Complete ? decoder.take().items() : Values();
}

} // namespace qor
