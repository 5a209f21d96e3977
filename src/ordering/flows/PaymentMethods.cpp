/*
 * Builds the payment methods open to the current waiter and decides how their buttons look. Both
 * public lists start from allowed, which filters the application's list by user and marks
 * restricted methods. One then reverses the result, the other drops a type: from ids 3, 2, 1 the
 * popup shows 1, 2, 3 and the menus keep 3, 2, 1.
 */
#include "ordering/flows/PaymentMethods.h"

#include "shell/QORRodod.h"
#include "shell/login/UserProvider.h"

#include <algorithm>

namespace qor::ordering {
namespace {

enum PaymentType { Cash = 1, Card = 2, OnAccount = 4, NotInMenus = 5 };

bool isRestricted(const QORRodod &app, Id payment_method_id)
{
    // The restriction lists are compared as text, so id 7 matches both a number and a string that
    // read "7".
    const QString id = QString::number(payment_method_id);
    return std::any_of(app.rainbow.begin(), app.rainbow.end(), [&](const Value &restriction) {
        const Values &listed = restriction["status_payment_method_ids"].items();
        return std::any_of(listed.begin(), listed.end(),
                           [&](const Value &one) { return one.toString() == id; });
    });
}

/// In the order of the application object's list, which is the reverse of the register's.
std::vector<PaymentMethod> allowed(const QORRodod &app)
{
    std::vector<PaymentMethod> methods;
    for (const Value &record : app.payments) {
        const Id id = record["payment_method_id"].toId();
        if (UserProvider::RainbowPaymentForUser(AppVars::CurrentUser["user_id"].toId(), id))
            methods.push_back(
                {id, record["payment_type_id"].toId(), record["name"].toString(), isRestricted(app, id)});
    }
    return methods;
}

} // namespace

bool PaymentMethod::needsCustomer() const
{
    return type == OnAccount;
}

QString PaymentMethod::styleName() const
{
    // The restriction wins over the type: a restricted cash method gets RAINBOWButton, while an
    // unrestricted OnAccount one falls through to PAYButton.
    if (restricted)
        return "RAINBOWButton";
    return type == Cash ? "CASHButton" : type == Card ? "CARDButton" : "PAYButton";
}

std::vector<PaymentMethod> allowedPaymentMethods(const QORRodod &app)
{
    std::vector<PaymentMethod> methods = allowed(app);
    std::reverse(methods.begin(), methods.end());
    return methods;
}

std::vector<PaymentMethod> menuPaymentMethods(const QORRodod &app)
{
    std::vector<PaymentMethod> methods = allowed(app);
    std::erase_if(methods, [](const PaymentMethod &method) { return method.type == NotInMenus; });
    return methods;
}

} // namespace qor::ordering
