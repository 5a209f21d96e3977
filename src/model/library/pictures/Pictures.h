#pragma once

#include <QImage>

#include <functional>

class QPainter;

/// Scaling, copying and encoding pictures. An impossible size gives a null picture.
namespace qor::AppFunctions {

/// Anything on screen that can draw itself.
struct ShownObject {
    QSizeF size;
    std::function<void(QPainter &)> draw;
};

/// A picture, and whether it is to be smoothed when shown at another size.
struct ShownPicture {
    QImage picture;
    bool smoothing = true;
};

/// Smoothed, unless the quality is "low".
QImage ResizeImage(const QImage &source, unsigned width, unsigned height, bool keepRatio = true,
                   const QString &quality = {});

/// A copy in which every pixel of exactly that colour is replaced.
QImage RemoveColorFromBitmapData(const QImage &source, QRgb color, QRgb replacement = 0);

ShownPicture BitmapCopy(const ShownObject &object, bool transparent = false, QRgb fill = 0,
                        bool smoothing = true);

/// The bytes of the file; empty for a null picture.
QByteArray JPEGEncode(const QImage &picture, int quality = 80);
QByteArray PNGEncode(const QImage &picture);

} // namespace qor::AppFunctions
