#include "tabbed/settings/SettingsView.h"

namespace qor {

SettingsView::SettingsView(QORRodod &app)
    : View(app)
{
}

} // namespace qor
