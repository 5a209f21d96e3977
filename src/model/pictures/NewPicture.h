#pragma once

#include <QImage>

namespace qor {

/// A filled picture, the fractions of its size dropped. Null for a size below one pixel or beyond what a
/// terminal can hold.
QImage newPicture(double width, double height, QImage::Format format, const QColor &fill);

} // namespace qor
