#include "ordering/flows/Open.h"

#include "model/QORProtocol.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/Journal.h"
#include "ordering/order/OrderInDoubt.h"
#include "ordering/register/Positions.h"
#include "ordering/register/RegisterWait.h"
#include "ordering/register/Requests.h"
#include "services/dialogs/MessageBox.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor::ordering {
namespace {

const QString openingFailed = QStringLiteral("Error opening position from POS");

/// Asks the register for the order under the open overlay, and makes it the current one if it agrees.
/// Opening stores nothing, so a reply that cannot be used ends it as a failure, which the waiter is told of.
Subscription claim(QORRodod &app, const Request &request, const Order &order, const Lines &lines,
                   const std::function<void()> &opened, const std::function<void()> &failed)
{
    return fetch(app, request, [=, &app](const Reply &reply) {
        if (!reply)
            return failed();
        app.ServerComplete();
        if (!hasError(*reply, 0))
            return alertChangedOnRegister(app);

        app.Vibrate(AppVars::SIGNAL_OK);
        // The register holds the order as it is now, so no earlier cancel of it is left in doubt.
        forgetOrderInDoubt();
        app.OrderDetails = order;
        app.OrderArticles = lines;
        app.OrderArticleLast = nullptr;
        app._BONProcessor.ArticlesChanged.clear();
        announceChange(app);
        opened();
    });
}

/// Under the overlay that the opening would have shown.
void tellNotOpened(QORRodod &app)
{
    showWait(app);
    MessageOverlay::showError(openingFailed);
}

Subscription openWithRows(QORRodod &app, const Record &position, const Lines &rows,
                          const std::function<void()> &opened)
{
    if (rows.empty()) {
        tellNotOpened(app);
        return {};
    }
    showWait(app);
    return claim(app, {QORProtocol::OpenPosition, openRequest(position), Request::Client::Current},
                 Order::fromPosition(position), withSubLinesAttached(rows), opened,
                 [] { MessageOverlay::showError(openingFailed); });
}

} // namespace

Subscription openPosition(QORRodod &app, const Record &position, std::function<void()> opened)
{
    // Holds whichever of the two requests is on its way.
    const auto step = std::make_shared<Subscription>();
    *step = loadLines(app, linesRequest(position),
                      [&app, position, opened = std::move(opened),
                       current = step.get()](const auto &rows, RequestFailure failure) {
                          // A register that cannot be reached has been told of already, by the vibration.
                          if (rows)
                              *current = openWithRows(app, position, *rows, opened);
                          else if (failure != RequestFailure::Unreachable)
                              tellNotOpened(app);
                      });
    return Subscription([step] { step->cancel(); });
}

Subscription takeOverPosition(QORRodod &app, const Record &position, const Lines &lines,
                              std::function<void()> opened)
{
    if (!checkNoCurrentOrder(app))
        return {};
    showWait(app, position["name"].toString());
    return claim(app, {QORProtocol::OpenPosition, openRequest(position)},
                 Order::fromPosition(position, u"price_f"), copiesOf(lines), opened,
                 [] { MessageOverlay::showError(Lang::labels("error_order_open")); });
}

bool checkNoCurrentOrder(const QORRodod &app)
{
    // Until the cancel of a local order has got through, only the change list can call the kitchen off.
    const bool owesKitchenACancel = app.OrderDetails.isLocalOrder && touchesSentTickets(app._BONProcessor);
    if (app.OrderArticles.empty() && !owesKitchenACancel)
        return true;
    MessageBox::alert("order_local_warning");
    return false;
}

} // namespace qor::ordering
