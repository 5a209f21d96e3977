/*
 * Reads the order lines off the main screen and brings it into states that take waiting, by
 * polling for the result or by moving the clock.
 */
#include "single/main/MainScreenTest.h"

#include "model/QORProtocol.h"
#include "ordering/flows/Open.h"
#include "ordering/register/Requests.h"

namespace qor::test {

QStringList MainScreenTest::lineNames()
{
    return texts("pos_order/row:*/heading/nameLabel");
}

void MainScreenTest::openStoredOrder(int invoiceId)
{
    const Value positions = request(QORProtocol::Positions, ordering::positionsRequest());
    for (const Value &position : positions.items()) {
        if (position["invoice_id"].toInt() != invoiceId)
            continue;
        // The subscription lives until the end of this pass, so the wait for the lines stands
        // inside the loop.
        const Subscription opening = ordering::openPosition(app, position.asRecord(), [] {});
        ASSERT_TRUE(eventually([this] { return !app.OrderArticles.empty(); }));
    }
    ASSERT_TRUE(disappears("MessageOverlay"));
}

void MainScreenTest::tapTheWaitAway()
{
    clock.advance(std::chrono::seconds(8));
    tapBackdrop();
    ASSERT_FALSE(isShown("MessageOverlay"));
}

} // namespace qor::test
