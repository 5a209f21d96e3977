#pragma once

#include "platform/value/Numbers.h"

#include <QString>

#include <vector>

namespace qor {
class QORRodod;
}

namespace qor::ordering {

struct PaymentMethod {
    Id id = -1;
    Id type = 0;
    QString name;
    /// Listed for certain waiters only.
    bool restricted = false;

    bool needsCustomer() const;
    /// "CASHButton", "CARDButton", "PAYButton" or "RAINBOWButton".
    QString styleName() const;
};

/// The methods that the waiter may take, in the register's order: the payment popup's buttons.
std::vector<PaymentMethod> allowedPaymentMethods(const QORRodod &app);

/// The same in the order of the payment menus, without the kind that those never offer.
std::vector<PaymentMethod> menuPaymentMethods(const QORRodod &app);

} // namespace qor::ordering
