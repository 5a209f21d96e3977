/*
 * Decodes a plan's picture in steps that each may give up with an empty result: signature,
 * announced size, then pixels.
 */
#include "components/tables/PlanPicture.h"

#include <QBuffer>
#include <QImageReader>

namespace qor {
namespace {

constexpr qint64 mostPixels = 25'000'000;
constexpr QSize largestKept(4096, 2048);

/// Told by the signature, so that no other decoder ever sees the register's bytes.
QByteArray formatOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    return bytes.startsWith("\xFF\xD8\xFF") ? "jpeg" : "";
}

bool isReasonable(const QSize &size)
{
    return !size.isEmpty() && std::max(size.width(), size.height()) <= PlanPicture::LongestSide
           && qint64(size.width()) * size.height() <= mostPixels;
}

} // namespace

PlanPicture PlanPicture::decode(const QByteArray &bytes)
{
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return {};

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    // Keeps the reader to the format that the signature named.
    reader.setAutoDetectImageFormat(false);
    // Read before the pixels are decoded, so an oversized picture is refused before it takes
    // memory.
    const QSize size = reader.size();
    if (!isReasonable(size))
        return {};

    // An 8192 x 2048 picture is decoded at 4096 x 1024, while size keeps the original. One of
    // 16384 x 1 would scale to a height of 0, which expandedTo raises to 1.
    if (size.boundedTo(largestKept) != size)
        reader.setScaledSize(size.scaled(largestKept, Qt::KeepAspectRatio).expandedTo({1, 1}));
    const QImage image = reader.read();
    return image.isNull() ? PlanPicture() : PlanPicture{size, image};
}

} // namespace qor
