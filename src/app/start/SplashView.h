#pragma once

#include "components/navigation/View.h"
#include "shell/start/StartScreenState.h"

#include <QtQml/qqml.h>

namespace qor {

/// The start screen: it names the venue and stays while the register is found and the waiter logs in.
class SplashView : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(qor::StartScreenState *state READ state CONSTANT)
    Q_PROPERTY(bool connecting READ isConnecting NOTIFY changed)
    Q_PROPERTY(QString obstacleTitle READ obstacleTitle NOTIFY changed)
    Q_PROPERTY(QString obstacleText READ obstacleText NOTIFY changed)

public:
    SplashView(QORRodod &app, StartScreenState &state);

    StartScreenState *state() const { return &m_state; }
    /// From the moment a register is found.
    bool isConnecting() const;
    /// Why the terminal cannot start at all, and what to do about it; empty when it can.
    QString obstacleTitle() const;
    QString obstacleText() const;

signals:
    void changed();

private:
    void activate() override;

    StartScreenState &m_state;
};

struct StartScreenStateType {
    Q_GADGET
    QML_FOREIGN(qor::StartScreenState)
    QML_ANONYMOUS
};

} // namespace qor
