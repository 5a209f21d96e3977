#pragma once

#include "components/navigation/View.h"
#include "components/rows/PositionModel.h"
#include "ordering/register/Move.h"

namespace qor {

/// Lets the waiter pick an open order or a table as the new place of an order.
/// No control opens it: a pick replaces the order's invoice_id, and what a register makes of that is not
/// known.
class PositionsView : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(qor::ListModel *orders READ orders CONSTANT)
    Q_PROPERTY(qor::ListModel *tables READ tables CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY loaded)
    /// The lists could not be loaded; the view is opened again to try anew.
    Q_PROPERTY(bool failed MEMBER m_failed NOTIFY loaded)

public:
    /// Moves a position of the register, or else the current order.
    explicit PositionsView(QORRodod &app, std::optional<Record> position = {});

    ListModel *orders() { return &m_orders; }
    ListModel *tables() { return &m_tables; }

    Q_INVOKABLE void pickOrder(int row) { pick(m_orders.position(row), ordering::Destination::OpenOrder); }
    Q_INVOKABLE void pickTable(int row) { pick(m_tables.position(row), ordering::Destination::Table); }

signals:
    void loaded();

private:
    void activate() override;
    void showOrders(const std::optional<Values> &orders);
    void showTables(const std::optional<Values> &tables);
    void pick(const std::optional<Record> &row, ordering::Destination destination);
    void fail();

    std::optional<Record> m_position;
    PositionModel m_orders;
    PositionModel m_tables;
    bool m_loading = true;
    bool m_failed = false;
};

} // namespace qor
