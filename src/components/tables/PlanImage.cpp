/*
 * Draws an image through the scene graph, building a new node whenever the image or the item's
 * size changes.
 */
#include "components/tables/PlanImage.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace qor {

PlanImage::PlanImage(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag Qt never calls updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void PlanImage::setImage(const QImage &image)
{
    // Equal keys mean shared pixel data, so no pixels are compared.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    update();
    emit imageChanged();
}

QSGNode *PlanImage::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    delete old;
    if (m_image.isNull() || boundingRect().isEmpty())
        return nullptr;

    QSGImageNode *node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(m_image));
    // Deleting the node then frees its texture too.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(m_image.rect());
    node->setRect(boundingRect());
    return node;
}

} // namespace qor
