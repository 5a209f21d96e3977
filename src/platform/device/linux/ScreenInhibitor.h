#pragma once

#include <QObject>

class QDBusPendingCallWatcher;

namespace qor {

/// Keeps the desktop from blanking the screen for as long as it lives. A desktop without the
/// org.freedesktop.ScreenSaver service, or a system without a session bus, is left as it is.
class ScreenInhibitor final : public QObject {
public:
    explicit ScreenInhibitor(QObject *parent);
    ~ScreenInhibitor() override;
    Q_DISABLE_COPY_MOVE(ScreenInhibitor)

private:
    QDBusPendingCallWatcher *m_request;
};

} // namespace qor
