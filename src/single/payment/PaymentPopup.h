/*
 * Declares the popup in which the waiter chooses a payment method and asks for the invoice. The
 * chosen index links its parts: both the caption and the invoice look it up in m_methods.
 */
#pragma once

#include "components/lists/RowModel.h"
#include "components/navigation/Popup.h"
#include "ordering/flows/PaymentMethods.h"

namespace qor {

/// Pays the whole current order with one of the register's payment methods.
class PaymentPopup : public qor::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main screen opens it.")
    Q_PROPERTY(qor::ListModel *methods READ methods CONSTANT)
    Q_PROPERTY(int chosen MEMBER m_chosen NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(QString customer READ customer NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)

public:
    explicit PaymentPopup(QORRodod &app);

    ListModel *methods() { return &m_methods; }
    QString total() const;
    QString customer() const;
    /// Of the invoice button.
    QString caption() const;

    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void invoice();

signals:
    // Serves the choice and the order alike, so each one renews all the texts.
    void changed();

private:
    using Method = ordering::PaymentMethod;

    void activate() override;
    void deactivate() override;
    void followOrder();

    RowModel<Method> m_methods{{"methodId", &Method::id}, {"name", &Method::name}};
    // The first method is chosen from the start, so invoice needs no earlier call of choose.
    int m_chosen = 0;
    // Kept as a member so that deactivate can cancel it.
    Subscription m_payment;
};

} // namespace qor
