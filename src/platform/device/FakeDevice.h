#pragma once

#include "platform/device/Device.h"
#include "platform/device/Tray.h"
#include "platform/events/Signal.h"

namespace qor {

/// Records what it is asked and answers as it is told. It is the current device for as long as it lives.
class FakeDevice final : public Device {
public:
    FakeDevice();
    ~FakeDevice() override;
    Q_DISABLE_COPY_MOVE(FakeDevice)

    // What it was asked.
    QList<QList<int>> vibrations;
    int lastRepeat = -1;
    QStringList intents;
    QStringList openedAddresses;
    int captures = 0;
    QList<FileRequest> fileRequests;
    bool keepAwake = false;
    std::chrono::seconds idleThreshold{0};
    std::optional<TrayIcon> trayIcon;

    // How it answers.
    bool hasVibration = true;
    Status intentOutcome; ///< Told at the next frame.
    Device *intentsGoTo = nullptr; ///< Carries the intents out in its place, such as the machine itself.
    std::optional<CameraResult> cameraAnswer; ///< Told at once; without one, finishCapture tells.
    std::optional<QString> chosenPath; ///< Told at the next frame; nothing is a cancel.
    IconPlace place = IconPlace::None;
    DeviceInfo deviceInfo{"Test OS", "x86_64", true, "Qt 6", "1.0", "OS=Test%20OS", "waiter"};
    ScreenInfo screenInfo{{720, 1280}, {720, 1232}, 320};
    QStringList languages{"en-GB"};
    qint64 memory = 48 << 20;

    /// Ends the capture that is waiting.
    void finishCapture(const CameraResult &result);
    void setIdle(bool idle) { m_idleChanged.raise(idle); }

    bool canVibrate() const override { return hasVibration; }
    void vibrate(const QList<int> &pattern, int repeat = -1) override;
    Subscription sendIntent(const QString &uri, IntentHandler handler) override;
    void openAddress(const QString &address) override { openedAddresses.append(address); }
    Subscription takePicture(CameraHandler handler) override;
    Subscription chooseFile(const FileRequest &request, FileChooser::Handler handler) override;
    void setKeepAwake(bool on) override { keepAwake = on; }
    Subscription watchIdle(std::chrono::seconds threshold, IdleHandler handler) override;
    IconPlace iconPlace() const override { return place; }
    void setTrayIcon(const TrayIcon &icon) override;
    DeviceInfo info() const override { return deviceInfo; }
    ScreenInfo screen() const override { return screenInfo; }
    QStringList preferredLanguages() const override { return languages; }
    qint64 memoryInUse() const override { return memory; }

private:
    std::unique_ptr<Signal<const CameraResult &>> m_capture;
    Signal<bool> m_idleChanged;
};

} // namespace qor
