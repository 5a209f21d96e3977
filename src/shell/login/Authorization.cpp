/*
 * Looks a PIN up among the users and makes its owner the current user if one of the wanted
 * permissions is held; a failed check leaves the current user unchanged.
 */
#include "shell/login/Authorization.h"

#include "model/state/AppVars.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"
#include "shell/login/UserProvider.h"

#include <algorithm>

namespace qor::Authorization {

bool PINCheck(const QString &pin, const QStringList &permissions)
{
    // An empty permission list refuses everyone; it does not mean that no permission is needed.
    if (pin.isEmpty() || permissions.isEmpty())
        return false;

    const Value user = UserProvider::Login(pin);
    const auto isHeld = [&](const QString &name) {
        return UserProvider::UserPermissions(user["user_id"].toId(), name) > 0;
    };
    if (user.isRecord() && std::ranges::any_of(permissions, isHeld)) {
        AppVars::CurrentUser = user;
        return true;
    }
    AppMobileMaster::LogToFile("PINCheck (" + permissions.join(',') + ")" + Lang::misc("app_error") + " PIN "
                               + Lang::misc("app_not_authorized"));
    return false;
}

} // namespace qor::Authorization
