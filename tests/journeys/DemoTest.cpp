/*
 * Runs the demo script with the real programs and follows them from discovery to the first screen,
 * once from the build folder and once from an installed copy. Nothing is called inside the
 * terminal: keys go in as raw input events through the script's standard input, and progress is
 * read from the terminal's log file. After start(), a test waits for the log line that ends the
 * synchronisation and only then types the PIN. The data folder is temporary and belongs to the
 * fixture.
 */
#include "standin/venue/Demo.h"
#include "platform/config/Configuration.h"
#include "platform/files/Files.h"
#include "support/LoopbackPeers.h"
#include "support/Paths.h"
#include "support/Testing.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <linux/input.h>

#include <csignal>

namespace qor::test {
namespace {

quint16 freeUdpPort()
{
    // Port 0 lets the system choose a free port. The socket closes on return, so that the started
    // programs can bind the number.
    QUdpSocket socket;
    socket.bind(QHostAddress::LocalHost, 0);
    return socket.localPort();
}

} // namespace

/// What ./run starts: the real terminal and the real stand-in, each in a process of its own.
/// The terminal takes its standard input for a keyboard device.
class Demo : public testing::Test {
public:
    ~Demo() override
    {
        // The script has to end while m_data still exists, because it works in that folder.
        m_script.terminate();
        m_script.waitForFinished();
    }

    void start(int theme, const QString &programs = buildPath("bin"))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Makes Qt read key events from standard input as if it were a keyboard device, which is
        // what hit() writes to.
        environment.insert("QT_QPA_GENERIC_PLUGINS", "evdevkeyboard:/dev/stdin");
        m_script.setProcessEnvironment(environment);
        m_script.setWorkingDirectory(m_data.path());
        m_script.start(sourcePath("scripts/demo"),
                       {programs, m_data.path(), QString::number(theme), "--discovery-port",
                        QString::number(freeUdpPort()), "--peer-port",
                        QString::number(Configuration::current().peerPort)});
    }

    bool logs(const QByteArray &line) const
    {
        return eventually([&] {
            // The file is read afresh at each try, and it may not exist yet.
            const auto log = files::read(m_data.filePath("storage/Debug.log"));
            return log && log->contains(line);
        });
    }

    void typePin(const QString &digits)
    {
        // Linux numbers the keys 1 to 9 in a row but puts 0 after 9, so 0 needs its own case. The
        // digit 4 gives KEY_1 + 3, which is KEY_4.
        for (const QChar digit : digits)
            hit(digit == '0' ? KEY_0 : KEY_1 + digit.digitValue() - 1);
        hit(KEY_ENTER);
    }

    void hit(quint16 key)
    {
        // Value 1 presses the key and 0 releases it; without the release the key would count as
        // held down.
        for (const int down : {1, 0}) {
            const input_event event{.type = EV_KEY, .code = key, .value = down};
            // The event goes out as the bytes of the kernel's own structure, which the reader on
            // the same machine expects.
            m_script.write(reinterpret_cast<const char *>(&event), sizeof event);
        }
    }

    /// The stand-in, then the terminal.
    QList<pid_t> processes() const
    {
        // The kernel lists the script's child processes here, separated by spaces. If the file is
        // empty or cannot be opened, the result is a single 0, so callers should check the size
        // first.
        QFile list(QString("/proc/%1/task/%1/children").arg(m_script.processId()));
        QList<pid_t> ids;
        for (const QByteArray &id :
             (list.open(QFile::ReadOnly) ? list.readAll() : "").simplified().split(' '))
            ids.append(id.toInt());
        return ids;
    }

protected:
    LoopbackPeers m_peers;
    QTemporaryDir m_data;
    QProcess m_script;
};

TEST_F(Demo, GoesFromDiscoveryThroughATypedPinToTheFirstScreenAndEndsWithTheTerminal)
{
    start(0);
    ASSERT_TRUE(logs("FINISH: SynchronizeTables.COMPLETE")) << m_script.readAllStandardError().constData();
    typePin(standin::demo::Waiter.pin);
    ASSERT_TRUE(logs("view: GroupsView")) << m_script.readAllStandardError().constData();

    EXPECT_TRUE(m_script.readAllStandardOutput().contains(QByteArray("PIN ") + standin::demo::Waiter.pin));
    EXPECT_EQ(m_script.readAllStandardError(), "");

    // Has to be read while the script is running, because the list vanishes with it.
    const QList<pid_t> started = processes();
    ASSERT_EQ(started.size(), 2);
    kill(started.last(), SIGTERM);
    ASSERT_TRUE(m_script.waitForFinished());
    EXPECT_NE(kill(started.first(), 0), 0) << "The stand-in is still running";
}

TEST_F(Demo, TheInstalledTerminalHasADesktopEntryAndRunsAwayFromTheBuild)
{
    const QDir prefix(m_data.filePath("prefix"));
    QProcess cmake;
    cmake.start("cmake", {"--install", buildPath("src/app"), "--prefix", prefix.path()});
    ASSERT_TRUE(cmake.waitForFinished() && cmake.exitCode() == 0) << cmake.readAllStandardError().constData();

    // A desktop entry has the layout of an INI file, so QSettings can read it.
    const QSettings entry(prefix.filePath("share/applications/qor-virud.desktop"), QSettings::IniFormat);
    const auto field = [&](const QString &key) { return entry.value("Desktop Entry/" + key).toString(); };
    EXPECT_TRUE(QFileInfo(prefix.filePath("bin/" + field("Exec"))).isFile());
    EXPECT_TRUE(prefix.exists("share/icons/hicolor/scalable/apps/" + field("Icon") + ".svg"));

    ASSERT_TRUE(QFile::link(buildPath("bin/qor-standin"), prefix.filePath("bin/qor-standin")));
    start(0, prefix.filePath("bin"));
    ASSERT_TRUE(logs("FINISH: SynchronizeTables.COMPLETE")) << m_script.readAllStandardError().constData();
    typePin(standin::demo::Manager.pin);
    EXPECT_TRUE(logs("view: GroupsView"));
    EXPECT_EQ(m_script.readAllStandardError(), "");
}

} // namespace qor::test
