#include "support/Warnings.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // No display, no session bus and one time zone, wherever the tests run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("TZ", "Europe/Ljubljana");
    if (!qEnvironmentVariableIsSet("QOR_TEST_SESSION_BUS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    qputenv("XDG_CACHE_HOME",
            runtimeFolder.path().toUtf8()); // Compiled QML is never taken from an older build.

    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    qor::test::failOnWarnings();

    const int result = RUN_ALL_TESTS();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
