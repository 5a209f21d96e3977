#pragma once

#include "platform/device/FileChooser.h"

namespace qor::AppFunctions {

/// Of the app's window; 0 while it has none.
double AppWidth();
double AppHeight();

int mmToPixels(double millimetres);

/// Opens the address. The desktop chooses the window for it, whatever the target.
void URL(const QString &address, const QString &target = {});

/// The handler gets the choice, unless the subscription has ended by then.
Subscription BrowseForDirectory(FileChooser::Handler handler, const QString &title = "Choose a directory");
/// Begins in the documents folder.
Subscription BrowseForFile(FileChooser::Handler handler, const QString &title = "Choose a file",
                           const QStringList &filters = {});

/// Blocks the thread, and with it the screen. Clock::after is nearly always the better choice.
void SleepMS(int milliseconds);

/// Does nothing; the debug log is written by AppMobileMaster.
inline void Log(const QString &) {}

} // namespace qor::AppFunctions
