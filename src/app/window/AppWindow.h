/*
 * Declares the window that implements the shell's Screens. It owns the engine, the workspace and
 * the file chooser, and only refers to the app object, which must outlive it.
 */
#pragma once

#include "app/files/PopupFileChooser.h"
#include "components/navigation/Workspace.h"
#include "shell/Screens.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace qor {

class QORRodod;

/// The one window. It shows the launch picture until the application object asks for the start screen.
class AppWindow : public Screens {
public:
    enum class Motion { Animated, Instant };

    explicit AppWindow(QORRodod &app, Motion motion = Motion::Animated);
    ~AppWindow() override;

    QQuickWindow &window() { return m_window; }
    Workspace &workspace() { return m_workspace; }

    void showStartScreen(StartScreenState &state) override;
    void showSingleScreenSet() override;
    void showTabbedScreenSet() override;
    void showAlertMark(double x, double y, const QString &text) override;
    void toggleTabs(QObject *view, bool visible) override;
    void exit() override;

private:
    QORRodod &m_app;
    // The order of the members matters: each may use those above it while it is built, and
    // destruction runs the other way, so the items go before the window and the engine.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    Workspace m_workspace;
    PopupFileChooser m_fileChooser;
    // Null once it has faded away.
    std::unique_ptr<QQuickItem> m_launchPicture;
};

} // namespace qor
