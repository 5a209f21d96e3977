/*
 * Answers what the logged-in waiter may do by reading the current user's permissions at each call,
 * so nothing is remembered between two logins. The checks that can show a message test the silent
 * conditions first, so the box appears only on a refusal.
 */
#include "ordering/order/Rights.h"

#include "model/order/PriceIng.h"
#include "model/state/AppVars.h"
#include "model/state/UserFlags.h"
#include "ordering/register/Positions.h"
#include "services/dialogs/MessageBox.h"
#include "shell/login/UserProvider.h"

#include <algorithm>

namespace qor::ordering {
namespace {

const Value &userId()
{
    return AppVars::CurrentUser["user_id"];
}

int accessTo(const QString &permission)
{
    return UserProvider::UserPermissions(userId().toId(), permission);
}

bool belongsToAnother(const Value &position)
{
    const Value &owner = position["user_id"];
    // A position with no user, or an empty one, belongs to nobody and is open to all.
    return !owner.isNothing() && !looseEquals(owner, "") && !looseEquals(owner, userId());
}

} // namespace

int maxDiscount()
{
    return accessTo(Permission::USER_max_discount);
}

double heldDiscount(double percent)
{
    // With a limit of 10, 15 becomes 10; a negative permission counts as 0.
    return std::min<double>(PriceIng::heldPercent(percent), std::max(maxDiscount(), 0));
}

bool mayTakeOver()
{
    return accessTo(Permission::TABLE_take_over_user) > 0;
}

bool checkMayChoose(const Value &position)
{
    if (mayTakeOver() || !belongsToAnother(position))
        return true;
    MessageBox::alert("TABLE_take_over_user");
    return false;
}

bool checkMaySaveOnto(const Value &position)
{
    // Either sign is enough: a position not marked occupied still holds an order if it has an
    // invoice id.
    const bool holdsOrder = isOccupied(position) || position["invoice_id"].toId() > 0;
    return !holdsOrder || checkMayChoose(position);
}

bool checkMayRemove()
{
    if (accessTo(Permission::TABLE_article_remove_affects_bon) > 0)
        return true;
    MessageBox::alert("TABLE_article_remove_affects_bon", MessageBox::MB_INFO);
    return false;
}

bool checkMayLower(const Article &line)
{
    // A line without a register id passes before the permission is looked at, so no box can appear
    // for it.
    return line.invoice_article_id == 0 || checkMayRemove();
}

Value ownOrdersUserId()
{
    return UserFlags::isOn(UserFlag::ordersSelf) ? userId() : Value(-1);
}

} // namespace qor::ordering
