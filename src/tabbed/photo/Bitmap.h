#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace qor {

/// Shows a QImage, by default at its own size.
class Bitmap : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    QVariant image() const { return m_image; }
    void setImage(const QVariant &image);

    void paint(QPainter *painter) override;

signals:
    void imageChanged();

private:
    QImage m_image;
};

} // namespace qor
