#pragma once

#include "components/lists/LazyRowModel.h"
#include "components/navigation/View.h"
#include "ordering/customers/ServedOrder.h"

namespace qor {

/// The customer list, which sets or removes the customer of the order that it serves.
class ClientsView : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(qor::ListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY customerChanged)

public:
    /// Serves a position of the register, whose customer_id it writes, or else the current order.
    explicit ClientsView(QORRodod &app, std::optional<Record> position = {});

    ListModel *rows() { return &m_rows; }
    bool hasCustomer() const { return m_order.customerId() > 0; }

    Q_INVOKABLE void pick(int row);
    Q_INVOKABLE void remove();
    Q_INVOKABLE void add();

signals:
    void customerChanged();

private:
    void activate() override;
    void refresh();
    bool isChosen(const Value &customer) const;

    ordering::ServedOrder m_order;
    LazyRowModel<Value> m_rows;
};

} // namespace qor
