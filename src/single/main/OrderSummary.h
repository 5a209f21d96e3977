#pragma once

#include "components/order/OrderRows.h"

namespace qor {

class QORRodod;

/// The current order as the main screen shows it, and the line that the waiter has selected in it.
class OrderSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main screen has one.")
    Q_PROPERTY(qor::ListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString total MEMBER m_total NOTIFY changed)
    Q_PROPERTY(QString customer MEMBER m_customer NOTIFY changed)

public:
    explicit OrderSummary(QORRodod &app);

    ListModel *rows() { return &m_rows; }
    /// Reads the order again.
    void refresh();

    /// -1 and null for none, also once the selected line has left the order.
    int selectedRow() const;
    Line selectedLine() const;
    Q_INVOKABLE void selectRow(int row);
    /// Selects the line and scrolls to it.
    void reveal(const Line &line);

signals:
    void changed();
    void revealed(int row);

private:
    QORRodod &m_app;
    OrderRows m_rows;
    Line m_selected;
    QString m_name;
    QString m_total;
    QString m_customer;
};

} // namespace qor
