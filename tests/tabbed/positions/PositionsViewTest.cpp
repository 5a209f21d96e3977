/*
 * Checks the view that moves an order to another order's place or to a table, both for the
 * terminal's current order and for one held by the register. The fixture pushes the view straight
 * onto the Groups workspace, and the tests then tap a row of the order list or of posList, the
 * list of tables. The result is read from app.OrderDetails for the current order and from the
 * later payment request for a register order. Refused choices and lists that fail to load have to
 * leave the current order as it was.
 */
#include "tabbed/TabbedTest.h"

#include "components/navigation/Workspace.h"
#include "services/language/Lang.h"
#include "tabbed/orders/RemoteOrderDetailView.h"
#include "tabbed/positions/PositionsView.h"

namespace qor::test {
namespace {

using namespace demo::article;

class TableMove : public TabbedTest {
protected:
    // Without a record the view moves the current order, and with one it moves the register order
    // which that record describes.
    void show(std::optional<Record> position = {})
    {
        workspace().Groups.push(viewFactory<PositionsView>(app, position));
    }
};

TEST_F(TableMove, TheCurrentOrderTakesAnOrdersCustomerButNotATables)
{
    openTabbedSet();
    add(Lager);
    show();
    const QString waitersOrder = rowNamed("T2");
    item("posList/row:0");
    screenshot("tabbed-table-move");
    EXPECT_EQ(bounds("ordList").height(), 3 * bounds("ordList/row:0").height())
        << "the orders take what they need, and the tables the rest";
    tap(waitersOrder);
    const Order &order = app.OrderDetails;
    // Picking an order takes over its position 22, its invoice 802 and its customer 11.
    EXPECT_EQ(std::tuple(order.position_id, order.invoice_id, order.customer_id), std::tuple(22, 802, 11));

    show();
    tap(rowNamed("S1", "posList"));
    // A table has no invoice, so 802 gives way to 0. It has no customer to offer either, so
    // customer 11 from the first move stays.
    EXPECT_EQ(std::tuple(order.position_id, order.invoice_id, order.customer_id), std::tuple(1, 0, 11));
    EXPECT_EQ(order.name.str(), "S1 [Salon]");
    EXPECT_EQ(currentView(), "GroupsView");
}

TEST_F(TableMove, ARegisterOrderIsThenPaidAtItsNewPlace)
{
    openTabbedSet();
    choosePrinter();
    // Takes the record from the register's own reply, so the views get the same fields as in real
    // use.
    const Record position =
        request("Positions", Record{{"user_id", demo::Waiter.id}}).items().at(0).asRecord();
    // The order's detail view goes underneath first, as the move returns to it and the payment is
    // started there.
    workspace().Groups.push(viewFactory<RemoteOrderDetailView>(app, position));
    show(position);
    tap(rowNamed("S2"));
    ASSERT_TRUE(appears("artList"));
    EXPECT_EQ(text("inp"), "S2 [Salon]");

    tap("checkout");
    tap("ViewMenu/PAY:1");
    awaitView("GroupsView");
    // The payment has to name the new table, or the order would be billed at the place it has
    // left.
    EXPECT_EQ(standIn.last("InvoicePosition")["position_id"], demo::table::Managers);
    EXPECT_EQ(standIn.last("InvoicePosition")["customer_id"], demo::customer::Plain.id);
}

TEST_F(TableMove, NeitherAPlaceholderNorAnotherWaitersOrderCanBePicked)
{
    openTabbedSet(demo::Waiter);
    standIn.misbehave({.fault = Fault::Substitute, .type = "Positions", .data = Record{{"payload", List()}}});
    show();
    tap(rowNamed(Lang::labels("order_list_none")));
    EXPECT_FALSE(isShown("ordList/row:0/pictogram"));
    tap(rowNamed("S2", "posList"));

    EXPECT_EQ(dialogTitle(), Lang::alerts("TABLE_take_over_user.title"));
    EXPECT_EQ(currentView(), "PositionsView");
    // The refused take-over must not leave the name of S2 in the current order.
    EXPECT_TRUE(app.OrderDetails.name.isAbsent());
}

TEST_F(TableMove, ListsThatCannotBeLoadedAreToldAndRest)
{
    openTabbedSet();
    // The orders hung up on, the tables answered that the register could not serve them, and each answered
    // without its list, which is not an empty one.
    for (const auto &[fault, type] : {std::pair(Fault::CloseEarly, "Positions"),
                                      {Fault::ErrorName, "Tables"},
                                      {Fault::NoPayload, "Positions"},
                                      {Fault::NoPayload, "Tables"}}) {
        SCOPED_TRACE(type);
        // The fault lasts for the whole round, however often the view asks, and so has to be
        // lifted by behave() before the next one.
        standIn.misbehave({.fault = fault, .type = type, .times = standin::Always});
        show();
        ASSERT_TRUE(appears("positionsFailed"));
        EXPECT_FALSE(isShown("loading"));
        // One missing list is enough to hide the tables, even when they arrived themselves.
        EXPECT_FALSE(isShown("posList"));
        if (fault == Fault::ErrorName)
            screenshot("tabbed-table-move-failed");
        EXPECT_EQ(framesAtRest(), 0);
        standIn.behave();
        tap("btn_back");
    }
    // After four failures a new view loads and works, so no failed state is carried over.
    show();
    tap(rowNamed("S1", "posList"));
    EXPECT_EQ(app.OrderDetails.name.str(), "S1 [Salon]");
}

} // namespace
} // namespace qor::test
