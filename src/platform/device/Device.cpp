/*
 * Holds the choice between the real machine and a replacement, and passes file requests to the
 * chooser.
 */
#include "platform/device/Device.h"

#include "platform/device/linux/LinuxDevice.h"
#include "platform/time/Clock.h"

namespace qor {
namespace {

Device *replacement = nullptr;

} // namespace

Subscription Device::chooseFile(const FileRequest &request, FileChooser::Handler handler)
{
    if (m_fileChooser)
        return m_fileChooser->choose(request, std::move(handler));
    // Answers later, so the caller has the subscription before the handler runs.
    return Clock::nextFrame(std::bind_front(std::move(handler), std::nullopt));
}

Device &Device::current()
{
    static LinuxDevice machine;
    return replacement ? *replacement : machine;
}

void Device::setCurrent(Device *device)
{
    replacement = device;
}

} // namespace qor
