/*
 * Turns the payment methods, read once at construction, into menu items. items() and method() use
 * the same order, so an item's index finds its method.
 */
#include "tabbed/shared/PaymentMenu.h"

#include "components/modal/MenuItem.h"
#include "services/language/Lang.h"

namespace qor {

PaymentMenu::PaymentMenu(const QORRodod &app)
    : m_methods(ordering::menuPaymentMethods(app))
{
}

QVariantList PaymentMenu::items(const QString &prefix) const
{
    QVariantList items;
    // With the default prefix, a method of type 3 becomes the item PAY:3.
    for (const ordering::PaymentMethod &method : m_methods)
        items.append(menuItem(prefix + QString::number(method.type), method.name, method.styleName()));
    return items;
}

QString PaymentMenu::title(const QString &total)
{
    return Lang::labels("payment") + ": " + total;
}

const ordering::PaymentMethod *PaymentMenu::method(int index) const
{
    return index >= 0 && index < std::ssize(m_methods) ? &m_methods[index] : nullptr;
}

} // namespace qor
