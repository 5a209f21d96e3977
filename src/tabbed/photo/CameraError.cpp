/*
 * Logs a camera error, then shows it below the translated text and returns the message box, so
 * that callers can attach what OK does.
 */
#include "tabbed/photo/CameraError.h"

#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"

namespace qor {

MessageBox &reportCameraError(const QString &error)
{
    AppMobileMaster::LogToFile("ERROR: CameraView, function cameraError: " + error);
    return MessageBox::show(MessageBox::MB_OK, Lang::alerts("camera_view_error.title"),
                            Lang::alerts("camera_view_error.text") + u'\n' + error, {}, MessageBox::MB_ALERT);
}

} // namespace qor
