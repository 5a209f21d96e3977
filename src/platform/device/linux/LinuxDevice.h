#pragma once

#include "platform/device/Device.h"

#include <QPointer>

class QTemporaryDir;

namespace qor {

class StatusNotifierItem;

/// A Linux desktop or kiosk. The printing and camera apps are commands named in the configuration.
class LinuxDevice final : public Device {
public:
    LinuxDevice();
    ~LinuxDevice() override;
    Q_DISABLE_COPY_MOVE(LinuxDevice)

    bool canVibrate() const override { return false; }
    void vibrate(const QList<int> &, int) override {}
    Subscription sendIntent(const QString &uri, IntentHandler handler) override;
    void openAddress(const QString &address) override;
    Subscription takePicture(CameraHandler handler) override;
    void setKeepAwake(bool on) override;
    Subscription watchIdle(std::chrono::seconds threshold, IdleHandler handler) override;
    IconPlace iconPlace() const override;
    void setTrayIcon(const TrayIcon &icon) override;
    DeviceInfo info() const override;
    ScreenInfo screen() const override;
    QStringList preferredLanguages() const override;
    qint64 memoryInUse() const override;

private:
    Subscription choosePicture(CameraHandler handler);
    Subscription runCamera(const QStringList &command, CameraHandler handler);

    std::unique_ptr<QTemporaryDir> m_pictureFolder;
    // The application owns these, so that they go while the session bus is still there.
    QPointer<QObject> m_inhibitor;
    QPointer<StatusNotifierItem> m_trayItem;
};

} // namespace qor
