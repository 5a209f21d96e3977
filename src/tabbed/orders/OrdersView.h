/*
 * Offers QML the list of orders, its search, its title and its loading state, with one signal,
 * changed, for all that varies. m_loaded holds the full list and m_rows the part that passes the
 * search, so a shorter search can bring rows back without asking the register.
 */
#pragma once

#include "components/navigation/View.h"
#include "components/rows/PositionModel.h"
#include "ordering/settings/OwnOrders.h"
#include "tabbed/shared/OrderButtonState.h"

namespace qor {

/// The orders tab: the orders that the register holds.
class OrdersView : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(qor::ListModel *rows READ rows CONSTANT)
    Q_PROPERTY(qor::OrderButtonState *order READ order CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    /// The list could not be loaded; the title's tap tries again.
    Q_PROPERTY(bool failed MEMBER m_failed NOTIFY changed)
    Q_PROPERTY(bool ownOrders READ showsOwnOrders NOTIFY changed)
    Q_PROPERTY(bool mayShowAll READ mayShowAll NOTIFY changed)

public:
    explicit OrdersView(QORRodod &app);

    ListModel *rows() { return &m_rows; }
    OrderButtonState *order() { return &m_order; }
    QString title() const;
    QString search() const { return m_search; }
    void setSearch(const QString &text);
    int selectedRow() const;
    // True from the start until the first list or failure. A reload after a list has come keeps
    // m_count and so is not busy; a retry after a failed first load is.
    bool isBusy() const { return !m_count && !m_failed; }
    bool showsOwnOrders() const { return m_ownOrders.on; }
    bool mayShowAll() const { return m_ownOrders.changeable; }

    Q_INVOKABLE void loadOrders();
    Q_INVOKABLE void toggleOwnOrders();
    Q_INVOKABLE void view(int row);
    Q_INVOKABLE void openOrder();
    Q_INVOKABLE static void merge();

signals:
    void changed();

private:
    void activate() override;
    void showOrders(const Values &positions);
    void filter();

    PositionModel m_rows;
    OrderButtonState m_order;
    ordering::OwnOrders m_ownOrders;
    Values m_loaded;
    QString m_search;
    // Kept as a value, not as a row number, since filtering moves the rows; selectedRow finds its
    // present place.
    Value m_selected;
    /// Of the orders shown when the last list arrived; nothing until the first has.
    std::optional<qsizetype> m_count;
    bool m_failed = false;
    Subscription m_loading;
};

} // namespace qor
