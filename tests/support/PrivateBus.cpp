/*
 * Gives a test a session bus of its own by starting the test program again under dbus-run-session,
 * filtered to the current test. The outer process judges that run by its exit code and output,
 * while the inner one goes on with the test body and may start a keyring there.
 */
#include "support/PrivateBus.h"

#include "support/Testing.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QTemporaryDir>

namespace qor::test {

bool ranOnPrivateBus()
{
    // The variable is set for the inner process below, which stops it from starting yet another
    // one.
    if (qEnvironmentVariableIsSet("QOR_TEST_SESSION_BUS"))
        return false;

    // A home of its own too, so that the developer's keyring is never touched.
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QOR_TEST_SESSION_BUS", "1");
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(name, home.path());
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_KEYRING_CONTROL"})
        environment.remove(name);

    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("dbus-run-session",
                  {"--", QCoreApplication::applicationFilePath(),
                   QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    process.waitForFinished(120'000);
    const QByteArray output = process.readAll();
    // The exit code alone isn't enough: GoogleTest also returns 0 when the filter matches no test
    // or the test is skipped.
    EXPECT_TRUE(process.exitCode() == 0 && output.contains("PASSED  ] 1 test")) << output.toStdString();
    return true;
}

bool isOnBus(const QString &service)
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(service);
}

RunningKeyring::RunningKeyring()
{
    m_daemon.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    m_daemon.write("password");
    // The daemon reads the password up to the end of its input.
    m_daemon.closeWriteChannel();
    EXPECT_TRUE(eventually([] { return isOnBus("org.freedesktop.secrets"); }));
}

RunningKeyring::~RunningKeyring()
{
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

} // namespace qor::test
