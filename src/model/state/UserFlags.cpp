#include "model/state/UserFlags.h"

#include "model/state/AppVars.h"

namespace qor::UserFlags {

namespace {

QString currentUsersChoice(bool on)
{
    return AppVars::CurrentUser["user_id"].toString() + (on ? "::true" : "::false");
}

} // namespace

QString key(UserFlag flag)
{
    // In the order of the enumeration.
    static const QStringList keys{"ordersSelf", "PAXPayment", "graphicalTables", "articlesMerge",
                                  "articleAdd"};
    return keys[static_cast<int>(flag)];
}

bool isOn(UserFlag flag)
{
    return AppVars::ClientData[key(flag)].toString() == currentUsersChoice(true);
}

bool isWritten(UserFlag flag)
{
    return AppVars::ClientData[key(flag)].toBoolean();
}

void set(UserFlag flag, bool on)
{
    AppVars::ClientData.set(key(flag), currentUsersChoice(on));
}

} // namespace qor::UserFlags
