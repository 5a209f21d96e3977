/*
 * Measures how long the terminal and a bare window take from process start to first frame, and how
 * much memory the bare window needs at its peak. A terminal is first installed into a temporary
 * folder with its own storage and settings, so that each measured launch starts an installed one.
 * Each launch runs a program from the benchmark's own folder, watches its log for the first frame
 * and then kills it.
 */
#include "bench/Launch.h"

#include "platform/files/Files.h"
#include "platform/value/Json.h"
#include "standin/venue/Demo.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>

namespace qor::bench {
namespace {

struct Launch {
    double milliseconds;
    double memory;
};

QString besideUs(const QString &program)
{
    return QCoreApplication::applicationDirPath() + u'/' + program;
}

// Gathers all output so far, because the phrase may be split between two reads. If the process
// ends or stays silent for the 30 seconds that waitForReadyRead allows by default, it throws with
// what was said.
void awaitFirstFrame(QProcess &process)
{
    QByteArray said;
    while (!said.contains("Frame rendered")) {
        if (!process.waitForReadyRead())
            throw std::runtime_error(process.program().toStdString()
                                     + " drew nothing: " + said.toStdString());
        said += process.readAll();
    }
}

Launch launch(const QString &program, const QStringList &arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This rule makes Qt Quick log the timing line awaited above. Without it no launch would ever
    // count as drawn.
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess process;
    process.setProcessEnvironment(environment);
    // The log goes to standard error, while readAll reads standard output by default, so the two
    // are merged.
    process.setProcessChannelMode(QProcess::MergedChannels);

    const double milliseconds = millisecondsOf([&] {
        process.start(besideUs(program), arguments);
        awaitFirstFrame(process);
    });
    // Has to be read while the process lives, since its entry under /proc goes with it.
    const double memory = peakMemory(process.processId());
    process.kill();
    // Waits for the killed process to be gone, so that it does not compete with the next launch.
    process.waitForFinished();
    return {milliseconds, memory};
}

// Binding without a port number lets the system pick an unused one. The socket closes on return,
// which leaves the port for the terminal to use.
QByteArray freePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost);
    return QByteArray::number(probe.localPort());
}

/// Gives the arguments that start the installed terminal.
QStringList installInto(const QTemporaryDir &folder)
{
    const QString config = folder.filePath("config.json");
    const QString record = folder.filePath("installation.json");
    const QStringList arguments{"--storage", folder.filePath("storage"), "--config", config};
    // The installer runs only once both files are written. A failed write, a timeout or an exit
    // code other than 0 all end in the throw below.
    if (files::writeAtomically(config, R"({"keyring": false, "discoveryPort": )" + freePort() + '}')
        && files::writeAtomically(record, json::encode(standin::demo::installation())->toUtf8())) {
        QProcess installer;
        installer.start(besideUs("qor-virud"), arguments + QStringList{"--install", record});
        if (installer.waitForFinished() && installer.exitCode() == 0)
            return arguments;
    }
    throw std::runtime_error("The terminal could not be installed");
}

} // namespace

LaunchFigures measureLaunch(const Effort &effort)
{
    // Deletes the installation when it goes out of scope, so it has to outlive every launch that
    // uses the arguments.
    const QTemporaryDir folder;
    const QStringList arguments = installInto(folder);
    Samples terminal;
    Samples bare;
    Samples memory;
    for (int round = 0; round < effort.launches; ++round) {
        terminal.push_back(launch("qor-virud", arguments).milliseconds);
        const Launch yardstick = launch("qor-bare-window");
        bare.push_back(yardstick.milliseconds);
        memory.push_back(yardstick.memory);
    }
    return {median(terminal), median(bare), median(memory)};
}

} // namespace qor::bench
