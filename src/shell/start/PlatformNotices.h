#pragma once

#include <QStringList>

// What the program around the application object reports to it. Each writes a line to the debug log.
namespace qor {

/// Call inside `catch (...)` around the delivery of an event: logs what was thrown, and the app goes on.
void onUncaughtError() noexcept;

/// The app was launched with these arguments.
void onInvokeEvent(const QStringList &arguments);
/// It was launched again while it was running.
void restoreApplication();

void onActivateApp();
void onDeactivateApp();

void userIdleHandler();
void userActiveHandler();

} // namespace qor
