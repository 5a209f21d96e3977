/*
 * Stands in for the machine: requests land in public fields, and answers come from other fields
 * that are set beforehand. A capture without a prepared answer waits in a signal until
 * finishCapture raises it.
 */
#include "platform/device/FakeDevice.h"

#include "platform/time/Clock.h"

namespace qor {

FakeDevice::FakeDevice()
{
    setCurrent(this);
}

FakeDevice::~FakeDevice()
{
    setCurrent(nullptr);
}

void FakeDevice::vibrate(const QList<int> &pattern, int repeat)
{
    vibrations.append(pattern);
    lastRepeat = repeat;
}

Subscription FakeDevice::sendIntent(const QString &uri, IntentHandler handler)
{
    intents.append(uri);
    if (intentsGoTo)
        return intentsGoTo->sendIntent(uri, std::move(handler));
    // The outcome is copied now; changing the field before the next frame does not alter this
    // answer.
    return Clock::nextFrame(std::bind_front(std::move(handler), intentOutcome));
}

Subscription FakeDevice::takePicture(CameraHandler handler)
{
    ++captures;
    if (const std::optional<CameraResult> answer = cameraAnswer) {
        handler(*answer);
        return {};
    }
    // A new signal replaces that of a capture still waiting.
    m_capture = std::make_unique<Signal<const CameraResult &>>();
    return m_capture->connect(std::move(handler));
}

void FakeDevice::finishCapture(const CameraResult &result)
{
    // Moved out first, so that the handler can start another capture. With none waiting, nothing
    // happens.
    if (const auto capture = std::move(m_capture))
        capture->raise(result);
}

Subscription FakeDevice::chooseFile(const FileRequest &request, FileChooser::Handler handler)
{
    fileRequests.append(request);
    return Clock::nextFrame(std::bind_front(std::move(handler), chosenPath));
}

Subscription FakeDevice::watchIdle(std::chrono::seconds threshold, IdleHandler handler)
{
    idleThreshold = threshold;
    return m_idleChanged.connect(std::move(handler));
}

void FakeDevice::setTrayIcon(const TrayIcon &icon)
{
    if (place != IconPlace::None)
        trayIcon = icon;
}

} // namespace qor
