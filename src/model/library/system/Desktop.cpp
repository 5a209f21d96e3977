/*
 * Gives the app its window size, a millimetre conversion, file dialogs and a blocking pause. Apart
 * from the window size and the pause, the work is handed to the current Device. The two choosers
 * return at once with a Subscription, and the choice arrives later through the handler, so the
 * caller must hold on to the subscription until then.
 */
#include "model/library/system/Desktop.h"

#include "model/library/UnreadVars.h"
#include "platform/device/Device.h"
#include "platform/value/Numbers.h"

#include <QStandardPaths>
#include <QWindow>

#include <thread>

namespace qor::AppFunctions {

double AppWidth()
{
    return AppVars::AppStage() ? AppVars::AppStage()->width() : 0;
}

double AppHeight()
{
    return AppVars::AppStage() ? AppVars::AppStage()->height() : 0;
}

int mmToPixels(double millimetres)
{
    constexpr double MillimetresPerInch = 25.4;
    // At 96 dpi, 10 mm is 960 / 25.4 = 37.8, which rounds to 38 pixels.
    return numbers::toInt(
        numbers::roundHalfUp(Device::current().screen().dpi * millimetres / MillimetresPerInch));
}

void URL(const QString &address, const QString &)
{
    Device::current().openAddress(address);
}

Subscription BrowseForDirectory(FileChooser::Handler handler, const QString &title)
{
    return Device::current().chooseFile({.kind = FileRequest::Kind::Folder, .title = title},
                                        std::move(handler));
}

Subscription BrowseForFile(FileChooser::Handler handler, const QString &title, const QStringList &filters)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return Device::current().chooseFile({.title = title, .startFolder = documents, .nameFilters = filters},
                                        std::move(handler));
}

void SleepMS(int milliseconds)
{
    // Zero or a negative number returns without waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace qor::AppFunctions
