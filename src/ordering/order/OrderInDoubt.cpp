#include "ordering/order/OrderInDoubt.h"

#include "shell/QORRodod.h"

#include <optional>

namespace qor::ordering {
namespace {

/// What tells an order apart from the next one: what the register and the kitchen know it by.
struct HeaderKey {
    Id invoice_id;
    Id position_id;
    Text name;
    Text registration_app_uid;
    bool isLocalOrder;

    static HeaderKey of(const Order &order)
    {
        return {order.invoice_id, order.position_id, order.name, order.registration_app_uid,
                order.isLocalOrder};
    }
    bool operator==(const HeaderKey &) const = default;
};

/// The order in doubt, as it went out with the request left so.
std::optional<HeaderKey> doubted;

} // namespace

void noteOrderInDoubt(const Order &asSent)
{
    doubted = HeaderKey::of(asSent);
}

void forgetOrderInDoubt()
{
    doubted.reset();
}

bool isOrderInDoubt(const QORRodod &app)
{
    return doubted == HeaderKey::of(app.OrderDetails);
}

void startAfterOrderInDoubt(QORRodod &app)
{
    if (!app.OrderArticles.empty() || !isOrderInDoubt(app))
        return;
    // No reset event: the screen that adds the line stays as it is, and the change is told with the line.
    app.OrderDetails = {};
    app.OrderArticleLast.reset();
    app._BONProcessor.ArticlesChanged.clear();
    forgetOrderInDoubt();
}

} // namespace qor::ordering
