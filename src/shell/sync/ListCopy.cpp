#include "shell/sync/ListCopy.h"

#include "platform/amf3/Amf3.h"
#include "platform/amf3/Decoder.h"
#include "platform/files/Compression.h"
#include "services/store/AppMobileMaster.h"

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
    // It unfolds to no more than the list counted as its reply was taken, whatever its texts.
    decoder.trustReferences();
    QString fault;
    for (const QByteArray &piece : m_pieces) {
        const std::optional<QByteArray> bytes = zlib::uncompress(piece);
        if (!bytes)
            fault = "a piece cannot be uncompressed";
        else if (decoder.feed(*bytes) == amf3::Decoder::State::Malformed)
            fault = decoder.error();
        if (!fault.isEmpty())
            break;
    }
    if (fault.isEmpty() && decoder.state() == amf3::Decoder::State::Complete)
        return decoder.take().items();
    AppMobileMaster::LogToFile(
        "ERROR: The copy of a list kept while its reply arrived cannot be read, and the "
        "list is left empty: "
        + (fault.isEmpty() ? QString("it ends too early") : fault));
    return {};
}

} // namespace qor
