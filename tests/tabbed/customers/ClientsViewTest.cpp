/*
 * Checks how an order or a single position gets its customer: by a pick from the list, by a tax
 * number that is already listed or known to the vendor, or by a form filled in by hand.
 * CustomerList pushes the list onto the Groups stack, and CustomerForm goes on from there to the
 * form. A search that finds a listed customer sets it at once, while a new one gets its id from
 * the register's answer to SaveClient. The order's customer_id tells these states apart: 0 before
 * any choice, -1 after a removal or a search that found nobody listed.
 */
#include "tabbed/customers/ClientsView.h"

#include "components/navigation/Workspace.h"
#include "screens/ScreenTest.h"
#include "services/language/Lang.h"
#include "standin/vendor/Vendor.h"

#include <QQuickItem>

namespace qor::test {
namespace {

using namespace std::chrono_literals;
using standin::Vendor;

class CustomerList : public ScreenTest {
protected:
    explicit CustomerList(const QString &language = {})
    {
        // The language has to be chosen before the tabbed set opens; without one, the setting
        // stays as ScreenTest left it.
        if (!language.isEmpty())
            useLanguage(language);
        openTabbedSet();
    }

    // Pushes the list directly, without the taps that lead to it. With a position, the choice is
    // written to that record; without one, to the current order.
    void open(const std::optional<Record> &position = {})
    {
        workspace().Groups.push(viewFactory<ClientsView>(app, position));
    }
    Id customerId() const { return app.OrderDetails.customer_id; }
};

// Starts each test on the empty form. The tabbed set is already open when the vendor is
// constructed, but the vendor is configured before the form is reached, so that a search can ask
// it.
class CustomerForm : public CustomerList {
protected:
    explicit CustomerForm(const QString &language = {})
        : CustomerList(language)
    {
        vendor.configure(Configuration::current());
        open();
        tap("add");
    }

    // Returns once the lookup has ended, whether or not it found anyone.
    void search(const QString &taxNumber)
    {
        fill("taxnum", taxNumber);
        tap("search");
        ASSERT_TRUE(appears("loaded"));
    }

    void fillShortest()
    {
        for (const auto &[field, typed] : shortest)
            fill(field, typed);
    }

    // Each text has exactly the least length its field accepts: 4 characters for the tax number
    // and the post number, 3 for name and address, 2 for the post name. One character less in any
    // of them disables "apply", so a longer sample would weaken the test of the limits.
    const std::vector<std::pair<QString, QString>> shortest = {
        {"taxnum", "4711"}, {"firm", "Bor"}, {"address", "Log"}, {"postnum", "5000"}, {"postname", "Ig"}};
    Vendor vendor;
};

// Hands the language on through the constructors, because it is needed before the base class opens
// the screens.
class CustomerFormInEachLanguage : public CustomerForm, public testing::WithParamInterface<const char *> {
protected:
    CustomerFormInEachLanguage()
        : CustomerForm(GetParam())
    {
    }
};

} // namespace

TEST_F(CustomerList, APickSetsTheCustomerAndRemoveTakesThemOff)
{
    open();
    EXPECT_EQ(labelsIn("customer:11"), QStringList({"Studio Breza d.o.o.", "Trubarjeva cesta 12"}));
    EXPECT_FALSE(isShown("remove"));
    EXPECT_FALSE(isShown("TabBar"));
    tap("customer:12");
    EXPECT_EQ(customerId(), 12);
    EXPECT_EQ(currentView(), "GroupsView");

    open();
    // With a customer set, the list offers "remove" in place of "add".
    EXPECT_FALSE(isShown("add"));
    screenshot("customers");
    tap("btn_back");
    EXPECT_EQ(customerId(), 12);

    open();
    tap("remove");
    EXPECT_EQ(customerId(), -1);
    EXPECT_EQ(currentView(), "GroupsView");
}

TEST_F(CustomerList, ForAPositionListAndFormWriteOnlyItsRecord)
{
    // The list gets a copy of this record, yet the checks read the original: they rely on copies
    // of a Record sharing their fields.
    const Record position{{"customer_id", 11}};
    open(position);
    tap("remove");
    EXPECT_EQ(position["customer_id"], -1);

    open(position);
    tap("customer:12");
    EXPECT_EQ(position["customer_id"], 12);

    open(position);
    // The position has a customer from the pick above, and "add" is offered only without one, so
    // it is removed first.
    tap("remove");
    open(position);
    tap("add");
    fill("taxnum", demo::customer::Foreign.taxNumber);
    tap("search");
    EXPECT_EQ(position["customer_id"], 13);
    // Still 0, the value of an order that no choice has touched; a removal that had reached the
    // order would have left -1.
    EXPECT_EQ(customerId(), 0);
}

TEST_F(CustomerList, OfFiftyThousandCustomersOnlyThoseInViewHaveRows)
{
    app.clients.removeAll();
    open();
    EXPECT_TRUE(isShown("empty"));

    Values customers;
    for (int id = 1; id <= 50'000; ++id)
        customers.emplace_back(Record{{"customer_id", id}, {"customer_name", QString("<b>%1").arg(id)}});
    // Assigned while the list is open, so the view has to follow the change. The names contain a
    // tag to show that they appear as plain text.
    app.clients.assign(customers);
    EXPECT_EQ(text("customer:1/labelDisplay"), "<b>1");
    EXPECT_EQ(text("customer:1/messageDisplay"), "");
    EXPECT_LT(names("customer:*").size(), 25);

    // The last customer has no row to tap until the list is scrolled to the end.
    QMetaObject::invokeMethod(&item("cltList"), "positionViewAtEnd");
    tap("customer:50000");
    EXPECT_EQ(customerId(), 50'000);
}

TEST_F(CustomerForm, AListedCustomerIsSetByTheSearchAndApplyOnlyCloses)
{
    EXPECT_TRUE(hasKeyboard("taxnum"));
    EXPECT_FALSE(isEnabled("search"));
    EXPECT_FALSE(isEnabled("apply"));
    EXPECT_FALSE(isShown("loading") || isShown("loaded"));
    screenshot("customer-form-empty");

    // The number belongs to a listed customer, so the order has its id before "apply" is tapped.
    // Neither the vendor nor the register is asked, which the counts at the end confirm.
    search("100200500");
    EXPECT_EQ(customerId(), 13);
    EXPECT_EQ(
        QStringList({text("firm"), text("address"), text("postnum"), text("postname"), text("discount")}),
        QStringList({"Alpenrad GmbH", "Seeweg 8", "9500", "Villach", "0"}));
    EXPECT_TRUE(property("foreign", "checked").toBool());
    EXPECT_TRUE(property("tax_commited", "checked").toBool());
    screenshot("customer-form");

    tap("apply");
    EXPECT_EQ(currentView(), "GroupsView");
    EXPECT_EQ(standIn.count("SaveClient"), 0);
    EXPECT_TRUE(vendor.requests().empty());
}

TEST_F(CustomerForm, ATaxNumberIsLookedUpWhole)
{
    // The first is what the second would wrap to in 32 bits; the last two are the same as doubles.
    const char *known[] = {"3755744309", "12345678901", "90071992547409920", "90071992547409921"};
    int id = 100;
    for (const char *taxNumber : known)
        app.clients.addItem(Record{{"customer_id", ++id}, {"customer_taxnum", taxNumber}});

    // The ids follow from the loop above: 101 to 104 in the order of the numbers. 12345678902
    // differs from a listed number in its last digit and finds nobody. 4395167596 is 100200300
    // plus 2 to the 32nd, so a lookup cut to 32 bits would take one for the other.
    const std::pair<const char *, int> cases[] = {{"12345678901", 102},       {"12345678902", -1},
                                                  {"90071992547409921", 104}, {"4395167596", -1},
                                                  {"100200300-X", 11},        {"SI100200300", -1}};
    for (const auto &[typed, found] : cases) {
        search(typed);
        EXPECT_EQ(customerId(), found) << typed;
    }
}

TEST_F(CustomerForm, ACustomerOfTheVendorIsStoredOnceWithTheEdits)
{
    search(Vendor::KnownTaxNumber);
    EXPECT_EQ(text("firm"), Vendor::KnownName);
    // The vendor's data fills the form, but the order gets no customer until the register has
    // stored it.
    EXPECT_EQ(customerId(), -1);
    fill("address", "Mlinska ulica 9");
    fill("discount", "7.59");
    pressEnter();
    // A discount keeps one decimal, so 7.59 becomes 7,6 when the field is left with Enter, and the
    // request carries 7.6.
    EXPECT_EQ(text("discount"), "7,6");
    // The box came ticked from the vendor's data; the tap clears it, hence customer_taxc 0 in the
    // request.
    tap("tax_commited");

    // The reply is held so that the second tap on "apply" falls while the first request is still
    // under way. One SaveClient in the count shows that it was ignored.
    standIn.misbehave({.fault = Fault::Hold, .type = "SaveClient"});
    tap("apply");
    tap("apply");
    EXPECT_TRUE(isShown("loading"));
    ASSERT_TRUE(eventually([&] { return standIn.heldCount() == 1; }));
    standIn.release();
    ASSERT_TRUE(appears("GroupsView"));

    EXPECT_EQ(standIn.count("SaveClient"), 1);
    EXPECT_EQ(describe(standIn.last("SaveClient")),
              R"({customer_address: "Mlinska ulica 9", customer_country: "SI", customer_discount: 7.6, )"
              R"(customer_id: 0, customer_name: "Pekarna Klas d.o.o.", customer_post: "Kranj", )"
              R"(customer_postnum: "4000", customer_taxc: 0, customer_taxnum: "100200900"})");
    // The request went out with id 0, which stands for a new customer; 17 comes from the register
    // and is also entered in the app's own list.
    EXPECT_EQ(customerId(), 17);
    EXPECT_EQ(app.clients.items().back()["customer_id"], 17);
}

TEST_F(CustomerForm, ACustomerTypedByHandNeedsEveryMinimumLength)
{
    fillShortest();
    // One field at a time is made too short and then restored, so each failure can be put down to
    // that field alone.
    for (const auto &[field, typed] : shortest) {
        fill(field, typed.chopped(1));
        EXPECT_FALSE(isEnabled("apply")) << field.toStdString();
        fill(field, typed);
    }
    tap("apply");
    ASSERT_TRUE(appears("GroupsView"));
    EXPECT_EQ(describe(standIn.last("SaveClient")),
              R"({customer_address: "Log", customer_country: "SI", customer_discount: 0, customer_id: 0, )"
              R"(customer_name: "Bor", customer_post: "Ig", customer_postnum: "5000", customer_taxc: 0, )"
              R"(customer_taxnum: "4711"})");
    EXPECT_EQ(customerId(), 17);
}

TEST_F(CustomerForm, OneTypedOverAnEarlierFindIsStoredAsANewCustomer)
{
    // The first search fills the form from a listed customer and the second finds none. An id left
    // over from the first would overwrite that customer, so the request must carry 0.
    search(demo::customer::Plain.taxNumber);
    search("4711");
    fillShortest();
    tap("apply");
    ASSERT_TRUE(appears("GroupsView"));
    EXPECT_EQ(standIn.last("SaveClient")["customer_id"], 0);
    EXPECT_EQ(standIn.last("SaveClient")["customer_name"], "Bor");
}

TEST_F(CustomerForm, AStoreThatFailsSaysSoAndStays)
{
    fillShortest();
    for (const Fault fault : {Fault::Substitute, Fault::Refuse}) {
        standIn.behave();
        // An empty list says that nothing was stored, and a refusal is just as definite. Both
        // therefore give the plain failure text and not the one for a store in doubt.
        standIn.misbehave({.fault = fault, .data = Record{{"payload", List()}}});
        tap("apply");
        ASSERT_TRUE(appears("loaded"));
        EXPECT_EQ(text("status"), "The customer could not be saved.");
        EXPECT_TRUE(isEnabled("apply"));
        EXPECT_EQ(customerId(), 0);
    }
    screenshot("customer-form-failed");
}

TEST_F(CustomerForm, AStoreWithoutAUsableReplyMayHaveStoredTheCustomerAndSaysSoAtOnce)
{
    fillShortest();
    // Builds a reply whose list has the given item as its single entry.
    const auto first = [](const Value &item) { return Record{{"payload", List{item}}}; };
    const struct {
        Fault fault;
        int code;
        Value data;
    } cases[] = {
        // Hung up on, given the error answer, answered by another type, held unanswered.
        {Fault::CloseEarly, 1, {}},
        {Fault::ErrorName, 1, {}},
        {Fault::OtherType, 1, {}},
        {Fault::Hold, 1, {}},
        // By a register that stored it: a bare value before the reply, and replies without the list: {},
        // {payload: null}, {error: 0}.
        {Fault::StrayValue, 1, {}},
        {Fault::VagueReply, 0, {}},
        {Fault::VagueReply, 1, {}},
        {Fault::VagueReply, 2, {}},
        // A list, but not of the customer stored: only an empty one says that it was not.
        {Fault::Substitute, 0, first(nullptr)},
        {Fault::Substitute, 0, first(Record{{"firm", "Bor"}})},
        {Fault::Substitute, 0, first(Record{{"customer_id", 0.5}})},
    };
    for (const auto &[fault, code, data] : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(int(fault)).arg(code).arg(describe(data)).toStdString());
        standIn.misbehave({.fault = fault, .type = "SaveClient", .code = code, .data = data});
        tap("apply");
        // Nothing ends this wait but its time limit. The clock is advanced only once the request
        // has arrived, as time that passed before it was sent would not count.
        if (fault == Fault::Hold) {
            ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
            clock.advance(15s);
        }
        ASSERT_TRUE(appears("loaded"));
        EXPECT_EQ(text("status"), Lang::labels("no_answer_customer"));
        EXPECT_TRUE(isEnabled("apply"));
        EXPECT_EQ(customerId(), 0);
    }
}

TEST_P(CustomerFormInEachLanguage, TheStatusOfAStoreInDoubtShowsWholeAndClearOfWhatLiesBelow)
{
    fillShortest();
    standIn.misbehave({.fault = Fault::CloseEarly, .type = "SaveClient"});
    tap("apply");
    ASSERT_TRUE(appears("loaded"));
    // The measurements below mean something only for this text, so a different one ends the test
    // here.
    ASSERT_EQ(text("status"), Lang::labels("no_answer_customer"));
    // Whole, and clear of the caption below it and of the button that would store the customer again.
    for (const QSize size : {QSize(720, 1280), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        resize(size.width(), size.height());
        EXPECT_FALSE(property("status", "truncated").toBool());
        // More than one line proves that the text wraps at this width, without which the checks of
        // its position would show little.
        EXPECT_GT(property("status", "lineCount").toInt(), 1);
        // Set apart from the field below it, whose caption it would otherwise seem to continue.
        EXPECT_GT(bounds("firm").top() - bounds("status").bottom(),
                  bounds("address").top() - bounds("firm").bottom());
        EXPECT_LE(bounds("status").bottom(), bounds("apply").top());
        screenshot(QString("customer-form-in-doubt-%1-%2").arg(GetParam()).arg(size.width()));
    }
}

// Runs the test once for each language, which also goes into the names of the screenshots.
INSTANTIATE_TEST_SUITE_P(Languages, CustomerFormInEachLanguage, testing::Values("en", "sl", "sr"));

TEST_F(CustomerForm, WithoutAResultBackShowsTheListAgain)
{
    search("999");
    EXPECT_EQ(text("status"), "Ni rezultatov");
    EXPECT_TRUE(isEnabled("search"));

    // The status reads the same as for an unknown number, but here the search is locked as well.
    // Tapping the tax number unlocks it and clears the status.
    vendor.misbehave(standin::VendorFault::WrongDigest);
    search(Vendor::KnownTaxNumber);
    EXPECT_EQ(text("status"), "Ni rezultatov");
    EXPECT_FALSE(isEnabled("search"));
    tap("taxnum");
    EXPECT_TRUE(isEnabled("search"));
    EXPECT_EQ(text("status"), "");

    tap("btn_back");
    EXPECT_EQ(currentView(), "ClientsView");
    // The searches without a result left -1, and going back does not change it.
    EXPECT_EQ(customerId(), -1);
}

} // namespace qor::test
