#include "OrderingTest.h"

#include "ordering/flows/Open.h"
#include "ordering/order/LineActions.h"
#include "ordering/register/Positions.h"
#include "shell/login/UserProvider.h"
#include "standin/venue/Catalogue.h"

namespace qor::test {
namespace {

using namespace ordering;

constexpr Id Largest = Id{1} << 53;

/// An id written loosely, and the article that a loose reading would take it for; 0 where there is none.
struct LooseId {
    Value id;
    Id fallsOnto;
};

const LooseId looseIds[] = {
    {101.5, demo::article::Espresso},
    {"102.5", demo::article::Cappuccino},
    {"0x191", demo::article::Lager},
    {"7.01e2", demo::article::Croissant},
    {"9007199254740993", Largest},
    {"9223372036854775807", 0},
    {1e20, 0},
    {-1, 0},
    {numbers::NaN, 0},
    {" 801", demo::article::Burger},
    {"", 0},
};

QString nameOf(const LooseId &loose)
{
    return "Loose " + loose.id.toString();
}

class LooseIds : public OrderingTest {
protected:
    void SetUp() override
    {
        standin::Venue &venue = standIn.venue();
        const standin::Group beer{.id = demo::group::Beer, .name = "Beer"};
        standin::addArticle(venue, beer, Largest, "Aged rum", 6);
        // Each comes first, where a lookup by id would meet it before the article that it would fall onto.
        for (const LooseId &loose : looseIds) {
            Record article = standin::addArticle(venue, beer, 1, nameOf(loose), 9);
            article.set("article_id", loose.id);
            venue.articles.assign(rotatedToFront(venue.articles.source()));
        }
        venue.users.addItem(Record{{"user_id", "2.5"}, {"name", "Stranger"}, {"pin", "5555"}});
        venue.payments.addItem(
            Record{{"payment_method_id", 1.5}, {"payment_type_id", 1}, {"name", "Gift card"}});
        venue.payments.addItem(
            Record{{"payment_method_id", 7}, {"payment_type_id", 4294967297.0}, {"name", "Bonus points"}});
        logIn();
    }

    static Values rotatedToFront(Values records)
    {
        std::rotate(records.rbegin(), records.rbegin() + 1, records.rend());
        return records;
    }

    QStringList offeredNames() const
    {
        QStringList names;
        for (const Value &article : app.articles)
            names.append(article["article_name"].toString());
        return names;
    }
};

TEST_F(LooseIds, LeaveTheirArticleOutWithALogLineAndTheNeighbourReachesTheRegisterAndTheKitchen)
{
    for (const LooseId &loose : looseIds) {
        const QString name = nameOf(loose);
        EXPECT_FALSE(offeredNames().contains(name)) << qPrintable(name);
        EXPECT_EQ(log().count("WARNING: Articles: refused a record whose article_id is no id: {article_id: "
                              + describe(loose.id) + ", article_name: \"" + name + '"'),
                  1)
            << qPrintable(name);
    }

    // The waiter orders every article on offer whose id a loose one would have taken.
    std::vector<Id> neighbours;
    for (const Value &article : app.articles) {
        const Id id = article["article_id"].toId();
        if (std::ranges::any_of(looseIds, [&](const LooseId &loose) { return loose.fallsOnto == id; }))
            neighbours.push_back(id);
    }
    EXPECT_EQ(neighbours.size(), 6U);
    for (const Id id : neighbours)
        addLine(app, findArticle(app, id).asRecord());
    saveOnto(demo::table::Free);

    // Each line names the article that the register holds under exactly that id.
    for (const Value &line : standIn.last("SavePosition")["articles"].items()) {
        const auto known = std::ranges::find(standIn.venue().articles.source(), line["article_id"],
                                             [](const Value &article) { return article["article_id"]; });
        ASSERT_NE(known, standIn.venue().articles.source().end());
        EXPECT_EQ(line["article_name"], (*known)["article_name"]);
    }
    for (const Id id : neighbours)
        EXPECT_EQ(standIn.kitchenQuantity(id), 1) << id;
    EXPECT_EQ(standIn.kitchenQuantity(0), 0);
}

TEST_F(LooseIds, LeaveAUserAndAPaymentMethodOut)
{
    // Read loosely, the stranger would work under the waiter's id, and the gift card would pay as cash.
    EXPECT_TRUE(UserProvider::Login("5555").isNothing());
    EXPECT_EQ(log().count("WARNING: Users: refused a record whose user_id is no id: {user_id: \"2.5\""), 1);

    QStringList methods;
    for (const PaymentMethod &method : allowedPaymentMethods(app))
        methods.append(method.name);
    EXPECT_FALSE(methods.contains("Gift card"));
    EXPECT_EQ(log().count("WARNING: PaymentMethods: refused a record whose payment_method_id is no id"), 1);

    // A type beyond 32 bits is no cash type cut short.
    EXPECT_EQ(method(7).styleName(), "PAYButton");
}

TEST_F(LooseIds, LeaveATableOutAndRefuseTheLinesOfAStoredOrder)
{
    standIn.misbehave({.fault = Fault::LooseIds, .type = "Tables"});
    std::optional<Values> tables;
    const Subscription loading =
        loadTables(app, Overlay::None, [&](const std::optional<Values> &rows) { tables = rows; });
    ASSERT_TRUE(eventually([&] { return tables.has_value(); }));
    EXPECT_TRUE(
        std::ranges::none_of(*tables, [](const Value &row) { return row["position_id"] == Value(1.5); }));
    EXPECT_EQ(tables->size(), standIn.venue().tables.size() - (standIn.venue().tables.size() + 3) / 4);
    EXPECT_EQ(log().count("WARNING: Tables: refused a record whose position_id is no id: {position_id: 1.5"),
              1);

    // Read loosely, the lager of the manager's order would be opened, and saved, as article 401.
    const Record managers = table(demo::table::Managers);
    standIn.misbehave({.fault = Fault::LooseIds, .type = "PositionArticles"});
    bool opened = false;
    const Subscription opening = openPosition(app, managers, [&] { opened = true; });
    ASSERT_TRUE(eventually([&] { return log().contains("PositionArticles: refused"); }));
    settle();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(app.OrderArticles.empty());
    EXPECT_FALSE(standIn.requestTypes().contains("OpenPosition"));
    EXPECT_EQ(log().count("WARNING: PositionArticles: refused a record whose article_id is no id"), 1);
}

} // namespace
} // namespace qor::test
