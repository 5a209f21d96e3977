/*
 * Carries a run from the command line to the exit code. Help and version are answered first, then
 * the configuration and the storage folder are set, and last comes either an installation without
 * a window or the terminal itself. Each path creates its own application object, because only some
 * of them need a display.
 */
#include "app/program/Program.h"

#include "app/program/Application.h"
#include "app/program/CommandLine.h"
#include "app/start/CannotStartWindow.h"
#include "app/window/AppWindow.h"
#include "platform/config/Configuration.h"
#include "platform/files/StorageFolder.h"
#include "platform/memory/Heap.h"
#include "services/Services.h"
#include "services/package/AppInfo.h"
#include "shell/QORRodod.h"
#include "shell/start/Installation.h"
#include "shell/start/PlatformNotices.h"

#include <QIcon>

#include <cstdio>

namespace qor {
namespace {

// Tells a mistake in the command line from other failures, which give EXIT_FAILURE.
constexpr int usageError = 2;
constexpr auto noDisplay = "There is no display to open the window on. Start the terminal from a desktop "
                           "session, or set DISPLAY or QT_QPA_PLATFORM.";

int say(const QString &text)
{
    std::puts(qPrintable(text));
    return EXIT_SUCCESS;
}

int fail(const QString &text, int exitCode = EXIT_FAILURE)
{
    std::fprintf(stderr, "qor-virud: %s\n", qPrintable(text));
    return exitCode;
}

Status configure(const CommandLine &line)
{
    if (line.config) {
        const auto configuration = Configuration::fromFile(*line.config);
        if (!configuration)
            return configuration.failure();
        Configuration::current() = *configuration;
    }
    return {};
}

// A QCoreApplication suffices here and opens no display, so a record can be installed from a bare
// console.
int installRecord(const CommandLine &line, int &argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const Status installed = install(*line.install, line.theme);
    return installed ? say("Installed in " + StorageFolder::path()) : fail(installed.error());
}

/// Qt aborts when it cannot open a display, with advice to reinstall. This says what is really wrong.
void explainMissingDisplay(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Qt's warnings before the fatal message hold the details, so they are gathered here, each on
    // an indented line of its own, and printed after the general explanation.
    static QStringList heard;
    // Qt would abort once the handler returned from a fatal message. Leaving with _Exit prevents
    // that, and runs no destructors on the half-built application.
    if (type == QtFatalMsg)
        std::_Exit(fail(noDisplay + heard.join(QString())));
    if (type == QtWarningMsg)
        heard.append("\n  " + text.trimmed());
}

/// Started from the desktop, the terminal has no console: it says in a window too why it cannot start.
int explainInAWindow(const QString &reason, int &argc, char **argv)
{
    fail(reason);
    qInstallMessageHandler(explainMissingDisplay);
    const Application application(argc, argv);
    // The handler is only meant for the construction above. Left in place, it would report any
    // later fatal message as a missing display.
    qInstallMessageHandler(nullptr);
    CannotStartWindow window(reason);
    window.window().show();
    Application::exec();
    return EXIT_FAILURE;
}

// A function of its own, so that the window and the app object are gone when it returns and the
// caller can reset the services.
int serveUntilClosed()
{
    // The window refers to the app object and is declared after it, so it is destroyed first.
    QORRodod app;
    AppWindow window(app);
    window.window().show();
    app.Init(window);
    // Passes on the arguments without the program's name.
    onInvokeEvent(Application::arguments().mid(1));
    return Application::exec();
}

// The count travels by reference from main because Qt keeps that reference for as long as the
// application object lives.
int runTerminal(int &argc, char **argv)
{
    qInstallMessageHandler(explainMissingDisplay);
    const Application application(argc, argv);
    qInstallMessageHandler(nullptr);
    Application::setWindowIcon(QIcon(":/assets/ico_logo.svg"));
    Application::setDesktopFileName(Application::applicationName());

    const int exitCode = serveUntilClosed();
    resetServices(); // Only now: the forms of open dialogs had to go before their state.
    return exitCode;
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int runProgram(int &argc, char **argv)
{
    heap::mapBigBlocksApart();
    // Set before any application object is made; runTerminal reads it back for the desktop file
    // name.
    QCoreApplication::setApplicationName("qor-virud");
    const auto line = CommandLine::parse(argumentsOf(argc, argv));
    if (!line)
        return fail(line.error() + " See --help.", usageError);
    // Answered before the configuration and the storage are touched, so help and version work even
    // when those are unusable.
    if (line->help)
        return say(CommandLine::usage());
    if (line->version)
        return say(QORRodod::AppName + " " + descriptorText("versionNumber"));
    if (const Status configured = configure(*line); !configured)
        return fail(configured.error());
    // An installation reports this on the console only; the terminal also opens a window to say
    // so.
    if (const Status stored = StorageFolder::set(line->storage); !stored)
        return line->install ? fail(stored.error()) : explainInAWindow(stored.error(), argc, argv);
    return line->install ? installRecord(*line, argc, argv) : runTerminal(argc, argv);
}

} // namespace qor
