/*
 * Translates the stage of the start into what the start screen shows: waiting, connecting, or an
 * obstacle with title and text. Nothing is stored here; the values are worked out from the shared
 * state at each read.
 */
#include "app/start/SplashView.h"

#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor {

using Stage = StartScreenState::Stage;

SplashView::SplashView(QORRodod &app, StartScreenState &state)
    : View(app)
    , m_state(state)
{
    // One signal serves all the derived properties, so QML reads them again after any change of
    // the state.
    connect(&state, &StartScreenState::changed, this, &SplashView::changed);
}

void SplashView::activate()
{
    logShown();
    m_app.ToggleTabs(this, false);
}

bool SplashView::isConnecting() const
{
    return m_state.stage() != Stage::Waiting && obstacleTitle().isEmpty();
}

QString SplashView::obstacleTitle() const
{
    if (m_state.stage() == Stage::NotInstalled)
        return Lang::alerts("not_installed.title");
    return m_state.stage() == Stage::StoreUnreadable ? Lang::alerts("store_unreadable.title") : QString();
}

QString SplashView::obstacleText() const
{
    if (m_state.stage() == Stage::NotInstalled)
        return Lang::alerts("not_installed.text");
    return m_state.stage() == Stage::StoreUnreadable ? Lang::alerts("store_unreadable.text") : QString();
}

} // namespace qor
