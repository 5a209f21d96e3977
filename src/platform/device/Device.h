#pragma once

#include "platform/Result.h"
#include "platform/device/FileChooser.h"

#include <QSize>

#include <chrono>

namespace qor {

enum class IconPlace;
struct TrayIcon;

struct DeviceInfo {
    QString operatingSystem;
    QString architecture;
    bool supports64Bit = true;
    QString runtimeVersion;
    QString virtualMachineVersion;
    QString capabilities; ///< These and the screen's figures as one URL-encoded text.
    QString homeFolderName;
};

struct ScreenInfo {
    QSize size;
    QSize visibleSize; ///< Without the desktop's panels.
    double dpi = 0;
};

struct CameraResult {
    enum class Outcome { Picture, Cancelled, Refused, Error };

    Outcome outcome = Outcome::Cancelled;
    QString path; ///< Of the picture, which is there until the next capture. It may still fail to load.
    QString error; ///< What went wrong.
};

/// What the app asks of the machine that it runs on. Tests put a FakeDevice in its place.
/// A handler is called once, unless its subscription has ended by then.
class Device {
public:
    using IntentHandler = std::function<void(const Status &)>;
    using CameraHandler = std::function<void(const CameraResult &)>;
    using IdleHandler = std::function<void(bool idle)>;

    virtual ~Device() = default;

    virtual bool canVibrate() const = 0;
    /// One duration is one buzz; more alternate off and on, beginning with off. All in milliseconds.
    /// With a repeat index the pattern plays on from there.
    virtual void vibrate(const QList<int> &pattern, int repeat = -1) = 0;

    /// Hands the URI to the app that serves it and tells, later, whether that worked.
    /// Ending the subscription drops the handler only, never the intent.
    virtual Subscription sendIntent(const QString &uri, IntentHandler handler) = 0;
    /// Opens a web address or a file URL with whatever the desktop has for it.
    virtual void openAddress(const QString &address) = 0;

    /// Takes one still picture. The handler may be called before this returns.
    virtual Subscription takePicture(CameraHandler handler) = 0;

    /// Without a chooser every choice ends as cancelled.
    virtual Subscription chooseFile(const FileRequest &request, FileChooser::Handler handler);
    /// The chooser is not owned; null takes it away again.
    void setFileChooser(FileChooser *chooser) { m_fileChooser = chooser; }

    virtual void setKeepAwake(bool on) = 0;
    /// Tells each time that the user has touched nothing for the threshold, and each time they are back.
    virtual Subscription watchIdle(std::chrono::seconds threshold, IdleHandler handler) = 0;

    virtual IconPlace iconPlace() const = 0;
    /// Shows the icon, or replaces it; nothing happens where there is no place for it.
    virtual void setTrayIcon(const TrayIcon &icon) = 0;

    virtual DeviceInfo info() const = 0;
    /// Empty without a display.
    virtual ScreenInfo screen() const = 0;
    /// Such as "sl-SI", the most wanted first.
    virtual QStringList preferredLanguages() const = 0;
    /// By this process, in bytes.
    virtual qint64 memoryInUse() const = 0;

    /// The machine itself, unless another device has been put in its place.
    static Device &current();

protected:
    /// Null brings the machine back.
    static void setCurrent(Device *device);
    bool hasFileChooser() const { return m_fileChooser != nullptr; }

private:
    FileChooser *m_fileChooser = nullptr;
};

} // namespace qor
