#pragma once

#include "platform/value/Value.h"

/// The names of the permissions that the terminal asks for.
namespace qor::Permission {

inline const QString POS_sales = QStringLiteral("POS_sales");
inline const QString TABLE_take_over_user = QStringLiteral("TABLE_take_over_user");
inline const QString TABLE_article_remove_affects_bon = QStringLiteral("TABLE_article_remove_affects_bon");
/// Its access type is the highest discount, in percent.
inline const QString USER_max_discount = QStringLiteral("USER_max_discount");

} // namespace qor::Permission

/// Lookups over the application object's users, permissions and payment restrictions.
namespace qor::UserProvider {

/// The user record with exactly this PIN, or null.
Value Login(const QString &pin = {});

/// The user's access type for the function, cut to a whole number; 0 when the user does not hold it.
int UserPermissions(Id user_id, const QString &function_name);

/// Whether the user may take payments with the method.
bool RainbowPaymentForUser(Id user_id = 0, Id payment_method_id = 0);

} // namespace qor::UserProvider
