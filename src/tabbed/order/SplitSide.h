#pragma once

#include "components/rows/OrderLineModel.h"
#include "ordering/order/SplitBill.h"

namespace qor {

/// One of the two lists of a split bill, with the transfers that start from it.
class SplitSide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The order screen makes it.")
    Q_PROPERTY(qor::ListModel *lines READ lines CONSTANT)
    Q_PROPERTY(int selectedRow READ selectedRow WRITE select NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(QString paymentTitle READ paymentTitle NOTIFY changed)
    /// The payment button's caption, which points at its side.
    Q_PROPERTY(QString payCaption READ payCaption CONSTANT)

public:
    explicit SplitSide(ordering::Side side);

    /// Shows its side of the bill, or nothing for null. Selection and open questions end with the former
    /// bill.
    void setBill(ordering::SplitBill *bill);
    void refresh();

    ListModel *lines() { return &m_lines; }
    /// -1 for none.
    int selectedRow() const;
    void select(int row);
    QString total() const;
    QString paymentTitle() const;
    QString payCaption() const;

    /// Each moves some of the selected row's article to the other side.
    Q_INVOKABLE void transferOne();
    Q_INVOKABLE void TransferDialog();
    Q_INVOKABLE static void transferAll();

signals:
    void changed();
    void transferred();

private:
    void transferTyped(const QString &typed);
    QString aboutSelected(QString text) const;

    ordering::Side m_side;
    ordering::SplitBill *m_bill = nullptr;
    /// A row that merging has joined is priced as its pieces are charged.
    OrderLineModel m_lines{[this](const Line &line) { return m_bill ? m_bill->value(line) : 0; }};
    Line m_selected;
    Subscription m_question;
    Subscription m_refusal;
};

} // namespace qor
