#include "ordering/order/OrderInDoubt.h"

#include "shell/QORRodod.h"

#include <QSet>

#include <algorithm>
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
struct Doubt {
    HeaderKey header;
    QSet<QString> lineKeys;

    bool holds(const Article &line) const { return lineKeys.contains(line.article_xid.str()); }
};
std::optional<Doubt> doubted;

} // namespace

void noteOrderInDoubt(const Order &header, const Lines &lines)
{
    Doubt doubt{HeaderKey::of(header), {}};
    for (const Line &line : lines)
        doubt.lineKeys.insert(line->article_xid.str());
    doubted = std::move(doubt);
}

void forgetOrderInDoubt()
{
    doubted.reset();
}

bool isOrderInDoubt(const QORRodod &app)
{
    if (!doubted || doubted->header != HeaderKey::of(app.OrderDetails))
        return false;
    if (!app.OrderDetails.isLocalOrder)
        return true; // The register's invoice id tells its orders apart.
    // Orders of the terminal's own all look alike by their header: what tells them apart is their lines, or
    // what the kitchen is to be told of the lines that have gone.
    const auto &entries = app._BONProcessor.ArticlesChanged;
    return std::ranges::any_of(app.OrderArticles, [](const Line &line) { return doubted->holds(*line); })
           || std::ranges::any_of(entries, [](const Article &entry) { return doubted->holds(entry); });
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
