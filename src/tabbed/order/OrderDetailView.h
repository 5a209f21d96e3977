/*
 * Gives QML the current order's lines, heading, total, discount and payment menus, and takes its
 * taps back as invokable calls. One optional bill decides the mode: without it the order is shown
 * whole, with it two SplitSide objects each show a part. Both pay calls end in CheckOut, which is
 * told the side and the chosen menu index. The line list and the two sides are members whose
 * addresses stay the same, so they are constant properties and report their changes themselves.
 */
#pragma once

#include "components/navigation/View.h"
#include "ordering/flows/Cancel.h"
#include "tabbed/order/SplitSide.h"
#include "tabbed/shared/OrderHeading.h"
#include "tabbed/shared/PaymentMenu.h"

#include <optional>

namespace qor {

/// The current order in full: its lines, discount and customer, and the ways to save, split, pay or discard
/// it.
class OrderDetailView : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(qor::OrderHeading heading READ heading NOTIFY headingChanged)
    Q_PROPERTY(qor::ListModel *lines READ lines CONSTANT)
    Q_PROPERTY(QString total READ ArticleTotal NOTIFY orderChanged)
    Q_PROPERTY(bool mayDiscount READ mayDiscount CONSTANT)
    Q_PROPERTY(QString discountLabel READ discountLabel NOTIFY discountChanged)
    Q_PROPERTY(QVariantList orderMenu READ orderMenu CONSTANT)
    Q_PROPERTY(QVariantList leftPayments READ leftPayments CONSTANT)
    Q_PROPERTY(QVariantList rightPayments READ rightPayments CONSTANT)
    Q_PROPERTY(bool isSplit READ isSplit NOTIFY splitChanged)
    /// The left payment menu pays the whole order, or in a split its left side.
    Q_PROPERTY(QString leftPaymentTitle READ leftPaymentTitle NOTIFY paymentTitleChanged)
    Q_PROPERTY(qor::SplitSide *leftSide READ leftSide CONSTANT)
    Q_PROPERTY(qor::SplitSide *rightSide READ rightSide CONSTANT)

public:
    explicit OrderDetailView(QORRodod &app);

    OrderHeading heading() const { return m_heading; }
    ListModel *lines() { return &m_lines; }
    QString ArticleTotal() const;
    static bool mayDiscount();
    QString discountLabel() const;
    static QVariantList orderMenu();
    // Both menus come from the one PaymentMenu; the prefix keeps the items of the two sides apart.
    QVariantList leftPayments() const { return m_payments.items("PAY:"); }
    QVariantList rightPayments() const { return m_payments.items("PAY2:"); }
    // There is no separate flag for split mode, so a change of m_bill without splitChanged would
    // leave the screen in the former mode.
    bool isSplit() const { return m_bill.has_value(); }
    QString leftPaymentTitle() const;
    SplitSide *leftSide() { return &m_left; }
    SplitSide *rightSide() { return &m_right; }

    Q_INVOKABLE void tapLine(int row, double fromRight);
    Q_INVOKABLE void askForDiscount();
    Q_INVOKABLE void save();
    Q_INVOKABLE void choose(const QString &orderMenuItem);
    /// Outside split mode the left side is the whole order.
    Q_INVOKABLE void payLeft(int menuIndex) { CheckOut(ordering::Side::Left, menuIndex); }
    Q_INVOKABLE void payRight(int menuIndex) { CheckOut(ordering::Side::Right, menuIndex); }
    // The braces make an empty optional, not an empty bill, so this takes the bill away.
    Q_INVOKABLE void endSplit() { setBill({}); }

signals:
    void headingChanged();
    void orderChanged();
    void discountChanged();
    void splitChanged();
    void paymentTitleChanged();

private:
    void activate() override;
    void showOrder();
    void showHeading();
    void leaveIfEmptied();
    void setDiscountOnArticles(const QString &typed);
    void leaveAfter(ordering::CancelResult result);
    void setBill(std::optional<ordering::SplitBill> bill);
    void CheckOut(ordering::Side side, int menuIndex);

    OrderHeading m_heading;
    OrderLineModel m_lines;
    PaymentMenu m_payments;
    /// As given on this screen; 0 until then, whatever the order has.
    double m_givenDiscount = 0;
    // SplitSide keeps a plain pointer to the bill it is given, so a side showing this one needs
    // setBill again when it is replaced or cleared. Declared before both sides, it is destroyed
    // after them.
    std::optional<ordering::SplitBill> m_bill;
    SplitSide m_left{ordering::Side::Left};
    SplitSide m_right{ordering::Side::Right};
};

} // namespace qor
