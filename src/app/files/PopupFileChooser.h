#pragma once

#include "platform/device/FileChooser.h"

namespace qor {

class QORRodod;
class Workspace;

/// Gives the device its file chooser: a FilePopup in the app's own window.
class PopupFileChooser : public FileChooser {
public:
    PopupFileChooser(QORRodod &app, Workspace &workspace);

    /// Ending the subscription closes the popup.
    Subscription choose(const FileRequest &request, Handler handler) override;

private:
    QORRodod &m_app;
    Workspace &m_workspace;
};

} // namespace qor
