/*
 * Resets state that the services keep for the whole process, one owner after another.
 */
#include "services/Services.h"

#include "services/dialogs/MessageBoxStack.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/SwitchLanguage.h"
#include "services/store/AppMobileMaster.h"

namespace qor {

void resetServices()
{
    MessageBoxStack::instance().clear();
    MessageOverlay::reset();
    cancelLanguageSwitch();
    AppMobileMaster::UAID.clear();
}

} // namespace qor
