#pragma once

#include <QQuickItem>

#include <chrono>

// Finding things in a window as a user sees them. Paths are explained in ScreenTest.h.
namespace qor::test {

using Items = QList<QQuickItem *>;

Items findItems(QQuickItem &root, const QString &path);

/// Pages through the lists until the item has been made. Null, with the lists where they were, if it never
/// is.
QQuickItem *findByScrolling(QQuickItem &root, const QString &path);

void scrollIntoView(QQuickItem &item);

/// What would take a tap that is meant for the item, or keep it from landing; empty when nothing does.
QString obstacleTo(QQuickItem &item, const QPointF &scenePoint);

QString textOf(QQuickItem &item);
QStringList labelTexts(QQuickItem &item);

void drawFrame(QQuickWindow &window);

/// The frames that the window draws in `span` of real time with nobody touching it, once a fade that has
/// begun is over. From here on busy indicators, glows and fades move as in use; a text cursor does not blink.
int framesAtRest(QQuickWindow &window, std::chrono::milliseconds span);

/// Lets a fade that the last input began come to its end in real time, as it has by a waiter's next touch.
void awaitFades(QQuickWindow &window);

} // namespace qor::test
