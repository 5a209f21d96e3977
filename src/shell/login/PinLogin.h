#pragma once

#include "platform/value/Value.h"
#include "shell/start/RequestWatch.h"

namespace qor {

class MessageBox;
class StartUp;

/// Asks for a PIN until one passes, has the register confirm the user's working time, and opens the screens.
class PinLogin {
public:
    PinLogin(QORRodod &app, RegisterLink &link, StartUp &startUp);

    /// True until the register has admitted a user.
    bool isPending() const { return m_stage != Stage::Admitted; }

    /// Opens the PIN prompt, unless a login is under way.
    void Login();
    void takeReply(const Value &payload);

private:
    enum class Stage { NotBegun, AskingUser, AskingRegister, TurnedAway, Admitted };

    void prompt();
    void check(MessageBox &box);
    void refuse();
    void askRegister();
    void restoreChoices();
    void joinPeerGroup();
    void turnAway();
    void loadMain();

    QORRodod &m_app;
    RegisterLink &m_link;
    StartUp &m_startUp;
    Stage m_stage = Stage::NotBegun;
    RequestWatch m_watch;
    Subscription m_answer;
    Subscription m_groupStatus;
};

} // namespace qor
