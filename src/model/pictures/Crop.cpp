#include "model/pictures/Crop.h"

#include "model/pictures/NewPicture.h"

#include <QPainter>

#include <cmath>

namespace qor::AppFunctions {

QImage CropImage(double x, double y, double width, double height, const QImage &source)
{
    QImage picture = newPicture(width, height, QImage::Format_ARGB32, Qt::white);
    if (picture.isNull() || source.isNull())
        return picture;

    QPainter painter(&picture);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    // Qt rounds a pure shift to whole pixels; the faintest shear makes it sample between them.
    if (x != std::floor(x) || y != std::floor(y))
        painter.shear(1e-9, 0);
    painter.drawImage(QRectF(QPointF(-x, -y), source.size()), source);
    return picture;
}

} // namespace qor::AppFunctions
