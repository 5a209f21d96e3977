/*
 * Carries out the app's requests on a Linux desktop, largely by running other programs and
 * translating how they ended into the handler's terms. Intents and addresses go to a command; a
 * picture comes from the configured camera command or, without one, from the file chooser. The
 * screen inhibitor and the tray item are made on demand and deleted with the device. The remaining
 * methods read figures from Qt and the system.
 */
#include "platform/device/linux/LinuxDevice.h"

#include "platform/config/Configuration.h"
#include "platform/device/IdleWatch.h"
#include "platform/device/linux/Command.h"
#include "platform/device/linux/ScreenInhibitor.h"
#include "platform/device/linux/StatusNotifierItem.h"
#include "platform/files/Files.h"
#include "platform/time/Clock.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <sysexits.h>
#include <unistd.h>

namespace qor {
namespace {

using Outcome = CameraResult::Outcome;

constexpr auto urlOpener = "xdg-open";

// The order matters, since a refusal is also a failed status. Exit code EX_NOPERM gives Refused, 1
// gives Error with the command's message, and 0 gives Picture only if the file has content.
CameraResult cameraResult(const CommandOutcome &outcome, const QString &path)
{
    if (outcome.exitCode == EX_NOPERM)
        return {Outcome::Refused};
    if (!outcome.status)
        return {.outcome = Outcome::Error, .error = outcome.status.error()};
    // The size is 0 for a missing file too, so a program that ends well without saving counts as
    // cancelled.
    return QFileInfo(path).size() > 0 ? CameraResult{Outcome::Picture, path}
                                      : CameraResult{Outcome::Cancelled};
}

Subscription failCapture(Device::CameraHandler handler, const QString &error)
{
    // Put off to the next frame, so that a failure arrives after the return, as a command's
    // outcome does.
    return Clock::nextFrame(std::bind_front(std::move(handler), CameraResult{Outcome::Error, {}, error}));
}

QString capabilityText(const DeviceInfo &info, const ScreenInfo &screen)
{
    // A screen of 1920 by 1080 at 95.8 dpi gives R=1920x1080 and DP=96.
    const QUrlQuery query{
        {"OS", info.operatingSystem},
        {"ARCH", info.architecture},
        {"V", info.runtimeVersion},
        {"L", QLocale::system().bcp47Name()},
        {"R", QString("%1x%2").arg(screen.size.width()).arg(screen.size.height())},
        {"DP", QString::number(qRound(screen.dpi))},
    };
    return query.toString(QUrl::FullyEncoded);
}

} // namespace

LinuxDevice::LinuxDevice() = default;

LinuxDevice::~LinuxDevice()
{
    delete m_inhibitor;
    delete m_trayItem;
}

Subscription LinuxDevice::sendIntent(const QString &uri, IntentHandler handler)
{
    const QStringList &configured = Configuration::current().intentCommand;
    const QStringList command = configured.isEmpty() ? QStringList{urlOpener} : configured;
    // The URI is the last argument, after any that are configured. RunOn lets the program finish
    // when the subscription ends.
    return runCommand(
        command + QStringList{uri}, WhenDropped::RunOn,
        [handler = std::move(handler)](const CommandOutcome &outcome) { handler(outcome.status); });
}

void LinuxDevice::openAddress(const QString &address)
{
    // As a URL, the address cannot be mistaken for an option.
    const QUrl url = QUrl::fromUserInput(address);
    // Qt completes what a user might type, so "example.com" gets an http scheme. Text that makes
    // no valid URL is dropped silently.
    if (url.isValid() && !url.scheme().isEmpty())
        startDetached({urlOpener, url.toString(QUrl::FullyEncoded)});
}

Subscription LinuxDevice::takePicture(CameraHandler handler)
{
    const QStringList &command = Configuration::current().cameraCommand;
    return command.isEmpty() ? choosePicture(std::move(handler)) : runCamera(command, std::move(handler));
}

Subscription LinuxDevice::choosePicture(CameraHandler handler)
{
    // Without this check, chooseFile would report a cancel and hide that the setting is empty.
    if (!hasFileChooser())
        return failCapture(std::move(handler), "no cameraCommand is configured");

    const FileRequest request{.startFolder =
                                  QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                              .nameFilters = {"JPEG, PNG (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"}};
    // The chosen file is used where it lies; no copy is made.
    return chooseFile(request, [handler = std::move(handler)](const std::optional<QString> &path) {
        handler(path ? CameraResult{Outcome::Picture, *path} : CameraResult{Outcome::Cancelled});
    });
}

// The program gets the target path as its last argument and has to write the picture there. Ending
// the subscription stops it.
Subscription LinuxDevice::runCamera(const QStringList &command, CameraHandler handler)
{
    // A new folder each time, so that the last picture can never pass for this one.
    m_pictureFolder = std::make_unique<QTemporaryDir>();
    if (!m_pictureFolder->isValid())
        return failCapture(std::move(handler), m_pictureFolder->errorString());

    // Replacing the folder object has removed the previous folder with its picture, so an earlier
    // path no longer works.
    const QString path = m_pictureFolder->filePath("picture.jpg");
    return runCommand(command + QStringList{path}, WhenDropped::Stop,
                      [path, handler = std::move(handler)](const CommandOutcome &outcome) {
                          handler(cameraResult(outcome, path));
                      });
}

void LinuxDevice::setKeepAwake(bool on)
{
    // The inhibitor's existence is the state: a second call with true makes no second one.
    if (!on)
        delete m_inhibitor;
    else if (!m_inhibitor)
        m_inhibitor = new ScreenInhibitor(QCoreApplication::instance());
}

Subscription LinuxDevice::watchIdle(std::chrono::seconds threshold, IdleHandler handler)
{
    // Only input to this app counts; work in another window does not end the idle time.
    return watchUserInput(threshold, std::move(handler));
}

IconPlace LinuxDevice::iconPlace() const
{
    return StatusNotifierItem::isTrayAvailable() ? IconPlace::Tray : IconPlace::None;
}

void LinuxDevice::setTrayIcon(const TrayIcon &icon)
{
    // An existing item is updated without asking for a tray again; only a new one needs it to be
    // there.
    if (m_trayItem)
        m_trayItem->setIcon(icon);
    else if (iconPlace() == IconPlace::Tray)
        m_trayItem = new StatusNotifierItem(icon, QCoreApplication::instance());
}

DeviceInfo LinuxDevice::info() const
{
    // The word size is that of this build. A 32-bit build on an x86_64 processor still reports
    // 64-bit support, through the name.
    DeviceInfo info{
        .operatingSystem = QSysInfo::prettyProductName(),
        .architecture = QSysInfo::currentCpuArchitecture(),
        .supports64Bit = QSysInfo::WordSize == 64 || QSysInfo::currentCpuArchitecture().contains("64"),
        .runtimeVersion = QString("Qt ") + qVersion(),
        .virtualMachineVersion = QSysInfo::kernelVersion(),
        .homeFolderName = QDir::home().dirName(),
    };
    // Comes last because the text is made from the fields filled in above.
    info.capabilities = capabilityText(info, screen());
    return info;
}

ScreenInfo LinuxDevice::screen() const
{
    // A plain QCoreApplication has no screens to ask for.
    const bool hasDisplay = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const QScreen *screen = hasDisplay ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return {{0, 0}, {0, 0}};
    return {screen->size(), screen->availableSize(), screen->physicalDotsPerInch()};
}

QStringList LinuxDevice::preferredLanguages() const
{
    return QLocale::system().uiLanguages();
}

qint64 LinuxDevice::memoryInUse() const
{
    const Result<QByteArray> figures = files::read("/proc/self/statm");
    // The second figure counts resident pages: 1200 pages of 4096 bytes give 4915200. An
    // unreadable file or a missing figure gives 0.
    const qint64 residentPages = figures ? figures->split(' ').value(1).toLongLong() : 0;
    return residentPages * sysconf(_SC_PAGESIZE);
}

} // namespace qor
