/*
 * Drives the ordering flows for the tests and blocks until each has had its effect. Records are
 * looked up by key in what the terminal or the register holds, and a lookup that fails throws, so
 * a test stops there instead of going on with an empty record.
 */
#include "OrderingTest.h"

#include "ordering/flows/Open.h"
#include "ordering/flows/Save.h"
#include "ordering/order/LineActions.h"
#include "services/dialogs/MessageOverlay.h"

namespace qor::test {
namespace {

Value findBy(const Values &records, const char *key, const Value &value)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Value &record) { return record[key] == value; });
    if (found == records.end())
        throw std::runtime_error(std::string("no record with that ") + key);
    return *found;
}

} // namespace

Line OrderingTest::add(Id articleId)
{
    return ordering::addLine(app, ordering::findArticle(app, articleId).asRecord());
}

Value OrderingTest::link(Id articleId) const
{
    return findBy(app.art2art.items(), "article_id", articleId);
}

ordering::PaymentMethod OrderingTest::method(Id id) const
{
    for (const auto &method : ordering::allowedPaymentMethods(app)) {
        if (method.id == id)
            return method;
    }
    throw std::runtime_error("that payment method is not offered");
}

void OrderingTest::choosePrinter(const QString &name)
{
    app.printerSelected = findBy(app.printers.items(), "queue_name", name).asRecord();
}

Record OrderingTest::table(Id positionId)
{
    // The rows are requested anew on each call, so open and saveOnto work from the register's
    // present state of the table.
    return findBy(request("Tables").items(), "position_id", positionId).asRecord();
}

void OrderingTest::open(Id positionId)
{
    bool opened = false;
    const Subscription opening = ordering::openPosition(app, table(positionId), [&] { opened = true; });
    // The callback alone is not enough: an overlay still showing would be in the way of the next
    // step. A failed ASSERT leaves this helper only, and the calling test runs on.
    ASSERT_TRUE(eventually([&] { return opened && !MessageOverlay::IsVisible(); }));
}

void OrderingTest::saveOnto(Id positionId)
{
    ordering::SaveTarget target(app.OrderDetails);
    target.row = table(positionId);
    std::optional<ordering::SaveResult> result;
    const Subscription saving =
        ordering::save(app, target, [&](ordering::SaveResult outcome) { result = outcome; });
    ASSERT_TRUE(eventually([&] { return result == ordering::SaveResult::Saved; }));
    settle();
}

void OrderingTest::tapTheWaitAway()
{
    ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
    // The clock moves before the tap, so the wait has already lasted eight seconds when the waiter
    // loses patience.
    clock.advance(std::chrono::seconds(8));
    MessageOverlay::instance().tap();
    ASSERT_FALSE(MessageOverlay::IsVisible());
}

QString OrderingTest::dialogTitle()
{
    return dialog() ? dialog()->title() : QString();
}

} // namespace qor::test
