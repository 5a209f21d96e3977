#pragma once

#include <QObject>
#include <QPointF>

namespace qor {

/// Swallows the second tap of a double tap when the first has put something else under the finger: a payment
/// method where the payment button was, say. Quick taps on a button that stays all count.
class DoubleTapGuard : public QObject {
public:
    explicit DoubleTapGuard(QObject &window);

    /// Another screen, popup, menu or dialog now takes the taps.
    void sceneChanged() { m_sceneChanged = true; }

private:
    bool eventFilter(QObject *window, QEvent *event) override;

    quint64 m_pressedAt = 0;
    QPointF m_pressedPoint;
    bool m_sceneChanged = false;
    bool m_swallowed = false;
};

} // namespace qor
