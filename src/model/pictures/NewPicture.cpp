#include "model/pictures/NewPicture.h"

namespace qor {

QImage newPicture(double width, double height, QImage::Format format, const QColor &fill)
{
    constexpr double MostPixels = 4096 * 4096;
    const bool possible = width >= 1 && height >= 1 && width * height <= MostPixels;
    if (!possible)
        return {};
    QImage picture(static_cast<int>(width), static_cast<int>(height), format);
    picture.fill(fill);
    return picture;
}

} // namespace qor
