/*
 * Works out the label, style and colour of an order button from the app's current order at each
 * read, so no copy can go stale. Two subscriptions, one to order changes and one to POS_RESET,
 * raise changed so that bindings read again. After stopFollowing() the getters still give current
 * values, but nothing announces a change.
 */
#include "tabbed/shared/OrderButtonState.h"

#include "components/theme/Colors.h"
#include "model/formats/Localization.h"
#include "model/order/ShownAmounts.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/Totals.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor {
namespace {

constexpr unsigned localOrderColor = 0xA8C6EE;

} // namespace

OrderButtonState::OrderButtonState(QORRodod &app)
    : m_app(app)
    , m_changes(ordering::onOrderChanged(app, [this] { emit changed(); }))
    , m_resets(app.on(QORRodod::POS_RESET, [this](const Event &) { emit changed(); }))
{
}

bool OrderButtonState::hasLines() const
{
    return !m_app.OrderArticles.empty();
}

QString OrderButtonState::label() const
{
    if (!hasLines())
        return {};
    const double count = ordering::quantityOf(m_app.OrderArticles);
    return (m_app.OrderDetails.isLocalOrder ? "N " : "O ") + Lang::buttons("order.label") + ": "
           + shown::quantity(count, Localization::LocalDecimal(count, 1));
}

QString OrderButtonState::styleName() const
{
    return m_app.OrderDetails.isLocalOrder ? "order_new" : "order_opened";
}

QColor OrderButtonState::color() const
{
    // A local order takes the fixed colour, whatever its own color field holds.
    return rgb(m_app.OrderDetails.isLocalOrder ? localOrderColor : m_app.OrderDetails.color);
}

void OrderButtonState::stopFollowing()
{
    m_changes.cancel();
    m_resets.cancel();
}

} // namespace qor
