/*
 * Opens a FilePopup in the workspace for each request and passes its choice to the handler when it
 * closes.
 */
#include "app/files/PopupFileChooser.h"

#include "app/files/FilePopup.h"
#include "components/navigation/Workspace.h"

#include <QPointer>

namespace qor {

PopupFileChooser::PopupFileChooser(QORRodod &app, Workspace &workspace)
    : m_app(app)
    , m_workspace(workspace)
{
}

Subscription PopupFileChooser::choose(const FileRequest &request, Handler handler)
{
    const QPointer popup =
        &static_cast<FilePopup &>(m_workspace.open(std::make_unique<FilePopup>(m_app, request)));
    const auto answer =
        QObject::connect(popup, &Popup::closed, [popup, handler] { handler(popup->choice()); });
    // The connection goes first, so that closing the popup from here does not call the handler.
    // The QPointer is null if the popup has already been destroyed.
    return Subscription([popup, answer] {
        QObject::disconnect(answer);
        if (popup)
            popup->close();
    });
}

} // namespace qor
