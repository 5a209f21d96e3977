/*
 * Takes a picture with the device's camera, decodes it at the size CameraImageView asks for and
 * pushes that view with it. The other outcomes close this view, after a message if it was a
 * refusal or an error.
 */
#include "tabbed/photo/CameraView.h"

#include "platform/device/Device.h"
#include "services/dialogs/MessageBox.h"
#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"
#include "tabbed/photo/CameraError.h"
#include "tabbed/photo/CameraImageView.h"

#include <QImageReader>

namespace qor {

CameraView::CameraView(QORRodod &app)
    : View(app)
{
}

void CameraView::activate()
{
    // The view is activated again when the one above it closes. A returned value, such as the
    // false after a failed save, means to leave; without this check the camera would open again.
    if (!returned().isAbsent())
        return pop();
    logShown();
    m_app.ToggleTabs(this, false);
    keep(Device::current().takePicture([this](const CameraResult &result) { finishCapture(result); }));
    // Set after the call, so a result delivered while takePicture is still running is logged
    // before this line.
    m_asynchronous = true;
}

void CameraView::finishCapture(const CameraResult &result)
{
    switch (result.outcome) {
    case CameraResult::Outcome::Picture:
        return load(result.path);
    case CameraResult::Outcome::Cancelled:
        return pop();
    case CameraResult::Outcome::Refused:
        return leaveAfter(MessageBox::alert("camera_view_denied", MessageBox::MB_ALERT));
    case CameraResult::Outcome::Error:
        return leaveAfter(reportCameraError(result.error));
    }
}

void CameraView::load(const QString &path)
{
    AppMobileMaster::LogToFile(QStringLiteral("INFO CameraView, function imageCaptured: %1 media promise.")
                                   .arg(m_asynchronous ? u"Asynchronous" : u"Synchronous"));
    QImageReader reader(path);
    // The scaled size is applied before this rotation, so the sides may swap afterwards; shownSize
    // treats width and height alike, so its limits still hold.
    reader.setAutoTransform(true);
    // Scaling while decoding spares the time and memory of a camera's full picture.
    reader.setScaledSize(CameraImageView::shownSize(reader.size()));
    const QImage picture = reader.read();
    if (picture.isNull())
        leaveAfter(reportCameraError(reader.errorString()));
    else
        push<CameraImageView>(picture);
}

void CameraView::leaveAfter(MessageBox &box)
{
    keep(box.onOk([this] { pop(); }));
}

} // namespace qor
