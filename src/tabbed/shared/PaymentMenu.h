#pragma once

#include "ordering/flows/PaymentMethods.h"

#include <QVariantList>

namespace qor {

/// The payment methods that the waiter may take, as the items of a ViewMenu.
class PaymentMenu {
public:
    explicit PaymentMenu(const QORRodod &app);

    /// Each item is named by the prefix and its method's payment type.
    QVariantList items(const QString &prefix = QStringLiteral("PAY:")) const;
    /// The menu's title: what it pays.
    static QString title(const QString &total);
    /// The method of the item at that index; null outside the menu.
    const ordering::PaymentMethod *method(int index) const;

private:
    std::vector<ordering::PaymentMethod> m_methods;
};

} // namespace qor
