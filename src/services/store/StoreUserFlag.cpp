/*
 * Sets the flag before saving, because the save writes the whole ClientData record.
 */
#include "services/store/StoreUserFlag.h"

#include "model/state/AppVars.h"
#include "services/store/AppMobileMaster.h"

namespace qor {

void storeUserFlag(UserFlag flag, bool on)
{
    UserFlags::set(flag, on);
    AppMobileMaster::SaveData(AppVars::ClientData);
}

} // namespace qor
