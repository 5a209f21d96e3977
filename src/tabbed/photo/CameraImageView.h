#pragma once

#include "components/navigation/View.h"

#include <QImage>
#include <QVariant>

namespace qor {

/// Lets the waiter drag a picture under a fixed frame, and saves the framed square.
class CameraImageView : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(QVariant picture READ picture CONSTANT)
    Q_PROPERTY(QVariant square READ square NOTIFY squareCut)
    Q_PROPERTY(bool cut READ isCut NOTIFY squareCut)
    Q_PROPERTY(int side READ side CONSTANT)

public:
    /// One pixel of the picture is one design pixel.
    CameraImageView(QORRodod &app, QImage picture);

    /// The size to which a picture is best scaled: its shorter side leaves room to drag it.
    static QSize shownSize(const QSize &original);
    static int side() { return 256; }

    QVariant picture() const { return m_picture; }
    QVariant square() const { return m_square; }
    bool isCut() const { return !m_square.isNull(); }

    /// The square's top left corner, counted from the picture's.
    Q_INVOKABLE void save(double x, double y);

signals:
    void squareCut();

private:
    void activate() override;

    QImage m_picture;
    QImage m_square;
};

} // namespace qor
