#pragma once

#include "platform/events/Subscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qor {

/// Tells a long press from a tap, by the application's clock.
class LongPress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fired MEMBER m_fired NOTIFY firedChanged)

public:
    static constexpr int LONG_PRESS_THRESHOLD = 1024; ///< Milliseconds.

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

signals:
    void triggered();
    void firedChanged();

private:
    void setFired(bool fired);

    Subscription m_timer;
    bool m_fired = false; ///< The press that was started last became a long one, so its release is no tap.
};

} // namespace qor
