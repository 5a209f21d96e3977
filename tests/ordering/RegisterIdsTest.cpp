#include "OrderingTest.h"

#include "ordering/flows/Pay.h"
#include "ordering/flows/Save.h"
#include "ordering/order/LineActions.h"
#include "shell/invoicing/OnDevicePrinters.h"
#include "standin/printing/PrintIntent.h"
#include "standin/venue/Catalogue.h"
#include "standin/venue/Rooms.h"

namespace qor::test {
namespace {

using namespace ordering;

// Each lies beyond 32 bits, where a cut would name something else of the café's: a group with a negative id,
// which never reaches the kitchen, the lager, the cash payment and the first customer.
constexpr Id Group = (Id{1} << 31) + demo::group::Beer;
constexpr Id Stout = (Id{1} << 32) + demo::article::Lager;
constexpr Id Card = (Id{1} << 32) + demo::payment::Cash;
constexpr Id Customer = (Id{1} << 32) + demo::customer::Plain.id;

class RegisterIds : public OrderingTest {
protected:
    void SetUp() override
    {
        standin::Venue &venue = standIn.venue();
        standin::addArticle(venue, {.id = Group, .name = "Casks"}, Stout, "Stout", 4.5);
        standin::addGroup(venue, {.id = Group, .name = "Casks"}, 1);
        venue.payments.addItem(
            Record{{"payment_method_id", Card}, {"payment_type_id", 2}, {"name", "Platna kartica"}});
        standin::addCustomer(venue, Customer, "Pivnica Sod d.o.o.", "100200900", "Cankarjeva 1");
        logIn();
    }

    // Yields an empty Value when no client carries the whole id, as would be the case had the id
    // been cut on its way into the app.
    Value customer() const
    {
        for (const Value &record : app.clients) {
            if (record["customer_id"] == Value(Customer))
                return record;
        }
        return {};
    }
};

TEST_F(RegisterIds, SurviveTheRoundTripToTheRegisterAndTheKitchen)
{
    add(Stout);
    attachCustomer(app, customer());
    // An assertion that ends the test, since the next line reads the first entry.
    ASSERT_EQ(app._BONProcessor.ArticlesChanged.size(), 1U);
    EXPECT_EQ(app._BONProcessor.ArticlesChanged[0].article_id, Stout);
    saveOnto(demo::table::Free);

    const Value saved = standIn.last("SavePosition");
    EXPECT_EQ(saved["articles"].items().at(0)["article_id"], Value(Stout));
    EXPECT_EQ(saved["articles"].items().at(0)["article_group_id"], Value(Group));
    EXPECT_EQ(saved["customer_id"], Value(Customer));
    EXPECT_EQ(standIn.kitchenQuantity(Stout), 1);
    // The low 32 bits of Stout are the lager's id, so a cut id would show up here as a lager.
    EXPECT_EQ(standIn.kitchenQuantity(demo::article::Lager), 0);

    open(demo::table::Free);
    ASSERT_EQ(app.OrderArticles.size(), 1U);
    EXPECT_EQ(app.OrderArticles[0]->article_id, Stout);
    EXPECT_EQ(app.OrderDetails.customer_id, Customer);
    increaseLine(app, app.OrderArticles[0]);
    // Only the piece just added counts as a change: the one saved before is already with the
    // kitchen, so paying brings its total from 1 to 2.
    ASSERT_EQ(app._BONProcessor.ArticlesChanged.size(), 1U);
    EXPECT_EQ(app._BONProcessor.ArticlesChanged[0].article_id, Stout);

    choosePrinter(OnDevicePrinter::PAXA920);
    std::optional<PayResult> result;
    const Subscription paying = pay(app, method(Card), [&](PayResult paid) { result = paid; });
    ASSERT_TRUE(eventually([&] { return result == PayResult::Paid; }));

    EXPECT_EQ(standIn.last("InvoicePosition")["payment_id"], Value(Card));
    EXPECT_EQ(standIn.invoices().back().paymentId, Card);
    EXPECT_EQ(standIn.invoices().back().customerId, Customer);
    EXPECT_EQ(standIn.kitchenQuantity(Stout), 2);
    ASSERT_FALSE(device.intents.isEmpty());
    // Two pieces at 4.5 make 9.00, that is 900 cents.
    EXPECT_EQ(standin::decodeIntent(device.intents.last()).value().cents, 900) << "charged as a card payment";
}

// The register numbers its orders, their lines and its tables up to the largest id that its numbers carry.
TEST_F(RegisterIds, OfStoredOrdersTheirLinesAndTablesSurviveOpeningAndPaying)
{
    // Up to 2^53 a double holds every whole number exactly; 2^53 + 1 would already be rounded to a
    // neighbour.
    constexpr Id Largest = Id{1} << 53;
    constexpr Id Table = (Id{1} << 32) + demo::table::Free;
    standin::Venue &venue = standIn.venue();
    standin::addRoom(venue, {.placeId = (Id{1} << 32) + 1, .name = "Garden", .seats = {{Table, "G1"}}}, {});
    venue.nextInvoiceId = Largest;
    // The stored line takes this id, and eight more rows can still be numbered without passing
    // Largest.
    venue.nextRowId = Largest - 8;

    add(Stout);
    saveOnto(Table);
    EXPECT_EQ(standIn.last("SavePosition")["position_id"], Value(Table));

    open(Table);
    EXPECT_EQ(app.OrderDetails.invoice_id, Largest);
    EXPECT_EQ(app.OrderDetails.position_id, Table);
    ASSERT_EQ(app.OrderArticles.size(), 1U);
    EXPECT_EQ(app.OrderArticles[0]->invoice_article_id, Largest - 8);
    increaseLine(app, app.OrderArticles[0]);

    choosePrinter();
    std::optional<PayResult> result;
    const Subscription paying = pay(app, method(demo::payment::Cash), [&](PayResult paid) { result = paid; });
    ASSERT_TRUE(eventually([&] { return result == PayResult::Paid; }));
    const Value paid = standIn.last("InvoicePosition");
    EXPECT_EQ(paid["position"]["invoice_id"], Value(Largest));
    // Raising the quantity keeps the line's row id, so the register is paid for the row it stored
    // and not for a new one.
    EXPECT_EQ(paid["articles"].items().at(0)["invoice_article_id"], Value(Largest - 8));
    EXPECT_EQ(standIn.invoices().back().orderId, Largest);
    EXPECT_EQ(standIn.kitchenQuantity(Stout), 2);
}

} // namespace
} // namespace qor::test
