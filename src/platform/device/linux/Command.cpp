#include "platform/device/linux/Command.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>

namespace qor {
namespace {

/// Deletes itself when its program has ended. It holds the handler, so that a caller who lets go of the
/// subscription without ending it is still told.
class RunningCommand final : public QProcess {
public:
    using Handler = std::function<void(const CommandOutcome &)>;

    RunningCommand(const QStringList &command, Handler handler)
        : QProcess(QCoreApplication::instance())
        , m_handler(std::move(handler))
    {
        setProcessChannelMode(ForwardedChannels);
        setStandardInputFile(nullDevice());
        connect(this, &QProcess::finished, this, [this] { end(outcome()); });
        connect(this, &QProcess::errorOccurred, this, &RunningCommand::onError, Qt::QueuedConnection);
        start(command.first(), command.mid(1));
    }

    /// The app is ending. A receipt that is being printed or a card being charged must not end with it.
    ~RunningCommand() override { setProcessState(NotRunning); }

    void forget() { m_handler = nullptr; }

private:
    void onError(ProcessError error)
    {
        if (error == FailedToStart)
            end({Failure{QString("%1 did not start: %2").arg(program(), errorString())}});
    }

    CommandOutcome outcome() const
    {
        if (exitStatus() == CrashExit)
            return {Failure{program() + " crashed"}};
        if (exitCode() != 0)
            return {Failure{QString("%1 ended with exit code %2").arg(program()).arg(exitCode())},
                    exitCode()};
        return {{}, 0};
    }

    void end(const CommandOutcome &outcome)
    {
        deleteLater();
        if (const Handler handler = std::exchange(m_handler, nullptr))
            handler(outcome);
    }

    Handler m_handler;
};

} // namespace

Subscription runCommand(const QStringList &command, WhenDropped whenDropped,
                        std::function<void(const CommandOutcome &)> handler)
{
    const QPointer process(new RunningCommand(command, std::move(handler)));
    return Subscription([process, whenDropped] {
        if (!process)
            return;
        process->forget();
        if (whenDropped == WhenDropped::Stop)
            process->terminate();
    });
}

void startDetached(const QStringList &command)
{
    QProcess::startDetached(command.first(), command.mid(1));
}

} // namespace qor
