/*
 * Takes the user from the PIN prompt to the main screens. The PIN is first checked on the
 * terminal, then the user is sent to the register, whose reply either admits the user or turns
 * them away. m_stage records how far this has got and decides whether a call to Login() or a reply
 * still counts. A wrong PIN or a failure reported by the watch leads back to the prompt.
 */
#include "shell/login/PinLogin.h"

#include "model/QORProtocol.h"
#include "model/state/UserFlags.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "services/peers/LocalNetEvent.h"
#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"
#include "shell/Screens.h"
#include "shell/link/RegisterLink.h"
#include "shell/login/Authorization.h"
#include "shell/login/UserProvider.h"
#include "shell/start/StartUp.h"

namespace qor {

PinLogin::PinLogin(QORRodod &app, RegisterLink &link, StartUp &startUp)
    : m_app(app)
    , m_link(link)
    , m_startUp(startUp)
    , m_watch(app, link, [this](StartScreenState::Failure failure) {
        // The failure stays set on the start screen while the PIN is asked for again, until
        // askRegister() clears it.
        m_startUp.startScreen().setFailure(failure);
        prompt();
    })
{
}

void PinLogin::Login()
{
    // Only the first call prompts; later prompts come from a refused PIN or a failed request.
    if (m_stage == Stage::NotBegun)
        prompt();
}

void PinLogin::prompt()
{
    // Leaving AskingRegister also makes takeReply() ignore a login reply that arrives while the
    // PIN is being asked for.
    m_stage = Stage::AskingUser;
    m_startUp.startScreen().setStage(StartScreenState::Stage::AwaitingPin);
    m_app.Vibrate(AppVars::SIGNAL_ALERT);
    MessageBox &box =
        MessageBox::show(MessageBox::MB_OK, Lang::alerts("auth.title"), Lang::alerts("auth.text"),
                         Lang::alerts("auth.prompt"), MessageBox::MB_ALERT, MessageBox::Keyboard::Pin);
    m_answer = box.onOk([this, &box] { check(box); });
}

void PinLogin::check(MessageBox &box)
{
    box.Close();
    if (!Authorization::PINCheck(box.inputData(), {Permission::POS_sales}))
        return refuse();
    // These steps read the current user, which PINCheck has just set, and do not wait for the
    // register's reply.
    askRegister();
    restoreChoices();
    joinPeerGroup();
}

void PinLogin::refuse()
{
    m_app.Vibrate(AppVars::SIGNAL_ERROR);
    m_answer = MessageBox::alert("unauthorized").onOk([this] { prompt(); });
}

void PinLogin::askRegister()
{
    const Value &user = AppVars::CurrentUser;
    m_stage = Stage::AskingRegister;
    m_startUp.startScreen().setFailure(StartScreenState::Failure::None);
    m_startUp.startScreen().setStage(StartScreenState::Stage::LoggingIn);
    m_watch.start();
    m_link.send(
        QORProtocol::LoginUser,
        Record{{"name", user["name"]}, {"type_name", user["type_name"]}, {"user_id", user["user_id"]}});
}

void PinLogin::restoreChoices()
{
    if (const Value printer = AppMobileMaster::ReadData(StoreKey::Printer); printer.isRecord())
        m_app.printerSelected = printer.asRecord();
    // The flag is only ever set here, not cleared: a user who holds the permission keeps whatever
    // value it had.
    if (!UserProvider::UserPermissions(AppVars::CurrentUser["user_id"].toId(),
                                       Permission::TABLE_take_over_user))
        UserFlags::set(UserFlag::ordersSelf, true);
    AppMobileMaster::SaveData(AppVars::ClientData);
}

void PinLogin::joinPeerGroup()
{
    // A PIN entered again after a failed request comes through here a second time, and the
    // existing group is kept.
    if (m_app.LNET)
        return;
    // Listening before any screen exists, so that each finds the new size in place.
    m_groupStatus = m_app.on<LocalNetEvent>(LocalNetEvent::OnGroupStatus, [this](const LocalNetEvent &event) {
        m_app.LocalNetGroupNo = event.data.toInt();
    });
    m_app.LNET = std::make_unique<LocalNet>(m_app);
}

void PinLogin::takeReply(const Value &payload)
{
    if (m_stage != Stage::AskingRegister)
        return;
    m_watch.stop();
    m_app.synchronizing = false;
    if (payload["USER_workTime"].toBoolean())
        loadMain();
    else
        turnAway();
}

void PinLogin::turnAway()
{
    // No longer NotBegun, so Login() will not prompt again; confirming the message exits.
    m_stage = Stage::TurnedAway;
    m_startUp.startScreen().setStage(StartScreenState::Stage::AwaitingPin);
    const QString text =
        AppVars::CurrentUser["name"].toString() + ",\n" + Lang::alerts("workTimeRegistration.text");
    MessageBox &box = MessageBox::show(MessageBox::MB_OK, Lang::alerts("workTimeRegistration.title"), text,
                                       {}, MessageBox::MB_CRIT);
    m_answer = box.onOk([this] { m_startUp.screens().exit(); });
}

void PinLogin::loadMain()
{
    m_stage = Stage::Admitted;
    if (m_app.themeSelected == QORRodod::SINGLE_SCREEN_THEME)
        m_startUp.screens().showSingleScreenSet();
    else
        m_startUp.screens().showTabbedScreenSet();
}

} // namespace qor
