#pragma once

#include <QImage>
#include <QQuickItem>

namespace qor {

/// Stretches a decoded picture over its area. However large that is, it needs only the picture's own memory.
class PlanImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)

public:
    explicit PlanImage(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);

signals:
    void imageChanged();

private:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

    QImage m_image;
};

} // namespace qor
