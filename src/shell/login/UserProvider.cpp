/*
 * Answers each question by scanning the application object's lists from the front and keeps no
 * index or cache, so an answer follows what those lists hold at that moment.
 */
#include "shell/login/UserProvider.h"

#include "shell/QORRodod.h"

#include <algorithm>

namespace qor::UserProvider {
namespace {

/// The register writes these ids as texts; one sent as a number names nobody.
bool lists(const Value &ids, Id id)
{
    return std::ranges::count(ids.items(), Value(QString::number(id))) > 0;
}

} // namespace

Value Login(const QString &pin)
{
    // Without this check, an empty PIN would log in the first user whose own PIN reads as an empty
    // text.
    if (pin.isEmpty())
        return nullptr;
    for (const Value &user : QORRodod::instance().users) {
        if (user["pin"].toString() == pin)
            return user;
    }
    return nullptr;
}

int UserPermissions(Id user_id, const QString &function_name)
{
    // The first matching record decides, and later duplicates are not looked at. A negative access
    // type counts as 0.
    for (const Value &permission : QORRodod::instance().permissions) {
        if (looseEquals(permission["user_id"], user_id)
            && permission["function_name"].toString() == function_name)
            return std::max(permission["access_type"].toInt(), 0);
    }
    return 0;
}

bool RainbowPaymentForUser(Id user_id, Id payment_method_id)
{
    // A restriction blocks the user only if it lists the method and does not list the user. One
    // such restriction is enough to refuse; with no restrictions at all, every method is allowed.
    return std::ranges::none_of(QORRodod::instance().rainbow, [&](const Value &restriction) {
        return lists(restriction["status_payment_method_ids"], payment_method_id)
               && !lists(restriction["status_user_ids"], user_id);
    });
}

} // namespace qor::UserProvider
