#include "platform/device/linux/Command.h"

#include "platform/events/Signal.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>

namespace qor {
namespace {

/// Deletes itself when its program has ended.
class RunningCommand final : public QProcess {
public:
    explicit RunningCommand(const QStringList &command)
        : QProcess(QCoreApplication::instance())
    {
        setProcessChannelMode(ForwardedChannels);
        setStandardInputFile(nullDevice());
        connect(this, &QProcess::finished, this, [this] { end(outcome()); });
        connect(this, &QProcess::errorOccurred, this, &RunningCommand::onError, Qt::QueuedConnection);
        start(command.first(), command.mid(1));
    }

    /// The app is ending. A receipt that is being printed or a card being charged must not end with it.
    ~RunningCommand() override { setProcessState(NotRunning); }

    Signal<const CommandOutcome &> ended;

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
        ended.raise(outcome);
    }
};

} // namespace

Subscription runCommand(const QStringList &command, WhenDropped whenDropped,
                        std::function<void(const CommandOutcome &)> handler)
{
    const QPointer process(new RunningCommand(command));
    const auto listening = std::make_shared<Subscription>(process->ended.connect(std::move(handler)));
    return Subscription([process, listening, whenDropped] {
        listening->cancel();
        if (process && whenDropped == WhenDropped::Stop)
            process->terminate();
    });
}

void startDetached(const QStringList &command)
{
    QProcess::startDetached(command.first(), command.mid(1));
}

} // namespace qor
