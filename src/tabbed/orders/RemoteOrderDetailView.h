#pragma once

#include "components/navigation/View.h"
#include "components/rows/OrderLineModel.h"
#include "tabbed/shared/OrderHeading.h"
#include "tabbed/shared/PaymentMenu.h"

namespace qor {

/// An order as the register holds it: to be looked at, taken over, or paid where it is.
class RemoteOrderDetailView : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(qor::OrderHeading heading READ heading CONSTANT)
    Q_PROPERTY(qor::ListModel *lines READ lines CONSTANT)
    Q_PROPERTY(QString total READ ArticleTotal NOTIFY changed)
    Q_PROPERTY(QString paymentTitle READ paymentTitle NOTIFY changed)
    Q_PROPERTY(bool loaded MEMBER m_loaded NOTIFY changed)
    /// The lines could not be loaded; the view is closed and chosen again to try anew.
    Q_PROPERTY(bool failed MEMBER m_failed NOTIFY changed)
    Q_PROPERTY(QVariantList orderMenu READ orderMenu CONSTANT)
    Q_PROPERTY(QVariantList payments READ payments CONSTANT)
    Q_PROPERTY(QVariantList spentPayments MEMBER m_spentPayments NOTIFY changed)

public:
    /// The record is the list's own; the screens above this one write into it.
    RemoteOrderDetailView(QORRodod &app, Record position);

    OrderHeading heading() const { return OrderHeading::ofPosition(m_position); }
    ListModel *lines() { return &m_lines; }
    QString ArticleTotal() const;
    QString paymentTitle() const { return PaymentMenu::title(ArticleTotal()); }
    static QVariantList orderMenu();
    QVariantList payments() const { return m_payments.items(); }

    Q_INVOKABLE void takeOver();
    Q_INVOKABLE void chooseCustomer();
    Q_INVOKABLE void pay(int menuIndex);

signals:
    void changed();

private:
    void activate() override;
    void deactivate() override { m_waiting.cancel(); }
    void showLines(const std::optional<Lines> &lines);
    bool checkLinesCame() const;
    void goToArticles();

    Record m_position;
    OrderLineModel m_lines;
    bool m_loaded = false;
    bool m_failed = false;
    PaymentMenu m_payments;
    /// A payment that got no answer may have been made, so its menu item does not start a second one.
    QVariantList m_spentPayments;
    Subscription m_waiting;
};

} // namespace qor
