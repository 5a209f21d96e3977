#pragma once

class QObject;
class QString;

namespace qor {

class StartScreenState;

/// What the application object asks of the window. The window lies above this layer and owns the navigators.
class Screens {
public:
    virtual ~Screens() = default;

    /// Makes the start screen the only screen. The state lives as long as the application object.
    virtual void showStartScreen(StartScreenState &state) = 0;
    /// Replaces the start screen by `MainView`, without a tab bar.
    virtual void showSingleScreenSet() = 0;
    /// Replaces the start screen by the tabs `Groups`, `Orders` and `Settings`.
    virtual void showTabbedScreenSet() = 0;

    /// Plays the growing and fading mark at a point of the application, in design pixels.
    virtual void showAlertMark(double x, double y, const QString &text) = 0;
    virtual void toggleTabs(QObject *view, bool visible) = 0;

    /// Ends the app.
    virtual void exit() = 0;
};

} // namespace qor
