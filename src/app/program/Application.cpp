/*
 * Reports changes of the application state to the shell and stops exceptions at event delivery,
 * before they unwind through Qt's event loop.
 */
#include "app/program/Application.h"

#include "shell/start/PlatformNotices.h"

namespace qor {

Application::Application(int &argc, char **argv)
    : QGuiApplication(argc, argv)
{
    connect(this, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
        // Inactive, hidden and suspended all count as deactivated.
        if (state == Qt::ApplicationActive)
            onActivateApp();
        else
            onDeactivateApp();
    });
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        onUncaughtError();
        return false;
    }
}

} // namespace qor
