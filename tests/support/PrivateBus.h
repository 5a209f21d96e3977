#pragma once

#include <QProcess>

namespace qor::test {

/// Runs the current test again in a process with a session bus of its own, and passes its verdict on.
/// True in the process that did so, which has nothing left to do; false in the one on that bus.
bool ranOnPrivateBus();

bool isOnBus(const QString &service);

/// A real, unlocked keyring on the private bus, for as long as it lives.
class RunningKeyring {
public:
    RunningKeyring();
    ~RunningKeyring();
    Q_DISABLE_COPY_MOVE(RunningKeyring)

private:
    QProcess m_daemon;
};

} // namespace qor::test
