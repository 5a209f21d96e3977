#include "tabbed/orders/RemoteOrderDetailView.h"

#include "components/modal/MenuItem.h"
#include "components/navigation/Workspace.h"
#include "model/order/ShownAmounts.h"
#include "ordering/flows/Open.h"
#include "ordering/flows/Pay.h"
#include "ordering/order/Totals.h"
#include "ordering/register/Positions.h"
#include "ordering/register/RegisterWait.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"
#include "tabbed/customers/ClientsView.h"

namespace qor {

RemoteOrderDetailView::RemoteOrderDetailView(QORRodod &app, Record position)
    : View(app)
    , m_position(std::move(position))
    , m_payments(app)
{
}

void RemoteOrderDetailView::activate()
{
    logShown();
    m_app.ToggleTabs(this, false);
    // The register keeps no lines for an order of nobody, so none are asked for and none are awaited.
    if (m_position["user_id"].toId() == 0)
        return showLines(std::nullopt);
    m_waiting = ordering::loadLines(m_app, m_position, [this](const auto &lines, auto) { showLines(lines); });
}

void RemoteOrderDetailView::showLines(const std::optional<Lines> &lines)
{
    if (lines) {
        m_lines.setRows(*lines);
        m_position.set("price", ordering::totalOf(*lines));
    }
    m_loaded = lines.has_value();
    m_failed = !m_loaded;
    emit changed();
}

QString RemoteOrderDetailView::ArticleTotal() const
{
    return m_loaded ? shown::price(ordering::totalOf(m_lines.rows())) : QString();
}

QVariantList RemoteOrderDetailView::orderMenu()
{
    return {menuItem("customer", Lang::buttons("customer.label"), "CLIENTButton")};
}

/// Without its lines, an order on which something is owed would be cancelled on opening, or paid with
/// nothing.
bool RemoteOrderDetailView::checkLinesCame() const
{
    if (!m_lines.rows().empty() || m_position["price_f"].toNumber() == 0)
        return true;
    ordering::alertChangedOnRegister(m_app);
    return false;
}

void RemoteOrderDetailView::takeOver()
{
    if (ordering::checkNoCurrentOrder(m_app) && checkLinesCame())
        m_waiting = ordering::takeOverPosition(m_app, m_position, m_lines.rows(), [this] { goToArticles(); });
}

void RemoteOrderDetailView::goToArticles()
{
    // In this order, so that the list underneath is not built, and loaded, on the way out.
    workspace().selectTab(0);
    workspace().Orders.popToFirst();
}

void RemoteOrderDetailView::chooseCustomer()
{
    if (ordering::checkNoCurrentOrder(m_app))
        push<ClientsView>(m_position);
}

void RemoteOrderDetailView::pay(int menuIndex)
{
    const ordering::PaymentMethod *method = m_payments.method(menuIndex);
    if (!method || !checkLinesCame()
        || !ordering::checkReadyToPay(m_app, *method, m_position["customer_id"].toId()))
        return;
    m_spentPayments.append(menuIndex);
    emit changed();
    m_waiting = ordering::payPosition(m_app, m_position, m_lines.rows(), *method, [this](auto) { pop(); });
}

} // namespace qor
