#include "components/navigation/DoubleTapGuard.h"

#include <QLineF>
#include <QPointerEvent>

namespace qor {
namespace {

constexpr quint64 doubleTapMilliseconds = 300;
constexpr double doubleTapPixels = 32;

} // namespace

DoubleTapGuard::DoubleTapGuard(QObject &window)
{
    window.installEventFilter(this);
}

bool DoubleTapGuard::eventFilter(QObject *, QEvent *event)
{
    // Qt follows the second press with this, and a button would take it for a press of its own.
    if (event->type() == QEvent::MouseButtonDblClick)
        return m_swallowed;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::TouchBegin)
        return false;

    const auto &press = static_cast<const QPointerEvent &>(*event);
    const QPointF point = press.points().value(0).position();
    m_swallowed = m_sceneChanged && press.timestamp() - m_pressedAt < doubleTapMilliseconds
                  && QLineF(point, m_pressedPoint).length() < doubleTapPixels;
    m_pressedAt = press.timestamp();
    m_pressedPoint = point;
    m_sceneChanged = false;
    return m_swallowed;
}

} // namespace qor
