#pragma once

#include <QQuickItem>

namespace qor {

/// Makes a control pulse with a soft glow until it is told to stop. The glow goes with its control.
class Blinker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Starts the glow from dark, or stops it. Overrides are color, blur, strength and speed; a missing or
    /// zero one keeps the default.
    Q_INVOKABLE static void Blink(QQuickItem *target, bool start = true, const QVariantMap &overrides = {});
};

} // namespace qor
