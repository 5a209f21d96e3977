#include "ordering/order/CancelInDoubt.h"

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

/// The order in doubt, as it stood when its cancel was left so.
std::optional<HeaderKey> doubted;

} // namespace

void noteCancelInDoubt(const QORRodod &app)
{
    doubted = HeaderKey::of(app.OrderDetails);
}

void forgetCancelInDoubt()
{
    doubted.reset();
}

bool isCancelInDoubt(const QORRodod &app)
{
    return doubted == HeaderKey::of(app.OrderDetails);
}

void startAfterCancelInDoubt(QORRodod &app)
{
    if (!app.OrderArticles.empty() || !isCancelInDoubt(app))
        return;
    // No reset event: the screen that adds the line stays as it is, and the change is told with the line.
    app.OrderDetails = {};
    app.OrderArticleLast.reset();
    app._BONProcessor.ArticlesChanged.clear();
    forgetCancelInDoubt();
}

} // namespace qor::ordering
