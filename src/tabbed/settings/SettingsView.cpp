/*
 * Adds a status line and a choice of theme to the common settings screen.
 */
#include "tabbed/settings/SettingsView.h"

#include "ordering/settings/StatusLine.h"
#include "services/dialogs/MessageBox.h"
#include "services/store/AppMobileMaster.h"

namespace qor {

SettingsView::SettingsView(QORRodod &app)
    : SettingsScreen(app)
{
    // The base's changed signal is passed on, so that the properties which notify by
    // ownSettingsChanged are read again too.
    connect(this, &SettingsScreen::changed, this, &SettingsView::ownSettingsChanged);
}

void SettingsView::activate()
{
    SettingsScreen::activate();
    showStatus(ordering::statusLine(m_app, "  "));
}

void SettingsView::chooseTheme(int id)
{
    m_theme = id;
    emit ownSettingsChanged();
    AppMobileMaster::SaveData(id, StoreKey::Theme);
    MessageBox::show(MessageBox::MB_OK, "Theme change", "Please restart app for new theme.");
}

} // namespace qor
