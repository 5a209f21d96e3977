/*
 * Keeps the QImage taken from a QML variant, sizes the item to it and paints it smoothly stretched
 * over the item's bounds.
 */
#include "tabbed/photo/Bitmap.h"

#include <QPainter>

namespace qor {

void Bitmap::setImage(const QVariant &image)
{
    m_image = image.value<QImage>();
    setImplicitSize(m_image.width(), m_image.height());
    update();
    emit imageChanged();
}

void Bitmap::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), m_image);
}

} // namespace qor
