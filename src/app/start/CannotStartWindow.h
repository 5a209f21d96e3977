#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

namespace qor {

/// The one window of a terminal that cannot start, as when its storage folder cannot be used. Started from
/// the desktop, it has no console to say so on. The language is the device's, since none can be stored.
class CannotStartWindow {
public:
    explicit CannotStartWindow(const QString &reason);
    ~CannotStartWindow();

    QQuickWindow &window() { return m_window; }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_form;
};

} // namespace qor
