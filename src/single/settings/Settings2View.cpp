#include "single/settings/Settings2View.h"

#include "ordering/settings/Printers.h"
#include "shell/QORRodod.h"
#include "shell/invoicing/OnDevicePrinters.h"

namespace qor {

Settings2View::Settings2View(QORRodod &app)
    : SettingsScreen(app)
{
    connect(this, &SettingsScreen::changed, this, &Settings2View::ownSettingsChanged);
}

bool Settings2View::isSaturnChosen() const
{
    return ordering::isChosenPrinter(m_app, OnDevicePrinter::SATURN1000);
}

QString Settings2View::saturnCaption()
{
    return ordering::deviceName(OnDevicePrinter::SATURN1000);
}

bool Settings2View::isRegisterTestEnabled() const
{
    // Without a printer the button stays alive, to say that one is needed.
    return !m_app.printerSelected || ordering::isTestableByRegister(*m_app.printerSelected);
}

} // namespace qor
