/*
 * Scales, recolours, snapshots and encodes pictures. ResizeImage and BitmapCopy obtain a canvas
 * from newPicture and paint on it, while RemoveColorFromBitmapData rewrites the pixels of a
 * converted copy. Both encoders go through fileOf, which writes into memory. Failure shows as a
 * null picture or empty bytes, so callers have to test the result.
 */
#include "model/library/pictures/Pictures.h"

#include "model/pictures/NewPicture.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>

namespace qor::AppFunctions {
namespace {

QImage::Format formatFor(bool transparent)
{
    return transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

/// Multiplies before it divides, so that the side which sets the scale comes out whole.
QSizeF fitted(const QSize &source, double width, double height)
{
    // A 400 x 300 source in a 200 x 200 box gives min(200, 266.7) = 200 by min(200, 150) = 150.
    return {std::min(width, source.width() * height / source.height()),
            std::min(height, source.height() * width / source.width())};
}

QByteArray fileOf(const QImage &picture, const char *format, int quality)
{
    QBuffer file;
    return picture.save(&file, format, quality) ? file.data() : QByteArray();
}

} // namespace

QImage ResizeImage(const QImage &source, unsigned width, unsigned height, bool keepRatio,
                   const QString &quality)
{
    // Also keeps a zero width or height out of the divisions in fitted.
    if (source.isNull())
        return {};
    const QSizeF size = keepRatio ? fitted(source.size(), width, height) : QSizeF(width, height);
    QImage picture =
        newPicture(size.width(), size.height(), formatFor(source.hasAlphaChannel()), Qt::transparent);
    if (picture.isNull())
        return {};
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, quality != "low");
    painter.drawImage(picture.rect(), source);
    return picture;
}

QImage RemoveColorFromBitmapData(const QImage &source, QRgb color, QRgb replacement)
{
    // In this format each pixel is one QRgb, which the cast below relies on. Pixels of an opaque
    // source get alpha 255, so the colour sought must carry that alpha to match.
    QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        std::replace(row, row + picture.width(), color, replacement);
    }
    return picture.convertToFormat(formatFor(source.hasAlphaChannel()));
}

ShownPicture BitmapCopy(const ShownObject &object, bool transparent, QRgb fill, bool smoothing)
{
    // fromRgba keeps the alpha of the fill, while fromRgb ignores it and gives an opaque colour.
    QImage picture = newPicture(object.size.width(), object.size.height(), formatFor(transparent),
                                transparent ? QColor::fromRgba(fill) : QColor::fromRgb(fill));
    if (!picture.isNull() && object.draw) {
        // The painter ends with this block, before the picture is copied into the result.
        QPainter painter(&picture);
        object.draw(painter);
    }
    return {picture, smoothing};
}

QByteArray JPEGEncode(const QImage &picture, int quality)
{
    // Qt reads a quality of -1 as its default, so negative values are raised to 0 first.
    return fileOf(picture, "JPEG", std::clamp(quality, 0, 100));
}

QByteArray PNGEncode(const QImage &picture)
{
    constexpr int UsualCompression = -1;
    return fileOf(picture, "PNG", UsualCompression);
}

} // namespace qor::AppFunctions
