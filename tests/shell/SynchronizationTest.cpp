/*
 * Runs the chain of requests by which the terminal fills its lists from the register, both at the
 * start and again on a terminal already logged in. Each test sets replies or faults on standIn,
 * starts the chain, and compares the app's lists, the order of the requests, the log or the
 * completion events. Chains that are to break are started with app.Synchronize() or announce() and
 * followed to the point of failure, as no completion comes. Pauses and the time of the last
 * completion follow the manual clock.
 */
#include "fixtures/BusRecorder.h"
#include "fixtures/TerminalTest.h"
#include "model/QORProtocol.h"
#include "ordering/customers/CustomerRequests.h"
#include "platform/value/DeepCopy.h"
#include "services/language/Lang.h"
#include "shell/invoicing/OnDevicePrinters.h"
#include "shell/start/StartScreenState.h"
#include "shell/sync/SynchronizationChain.h"
#include "standin/register/Swelling.h"

#include <QRegularExpression>

using namespace std::chrono_literals;

namespace qor::test {
namespace {

class Synchronization : public TerminalTest {
protected:
    void answer(const QString &type, const Value &payload)
    {
        // The substitute stands for the data of the whole reply, so the payload is wrapped in a
        // record under its key.
        standIn.misbehave({.fault = Fault::Substitute, .type = type, .data = Record{{"payload", payload}}});
    }

    /// Counts the notices that leave the list holding records: while its reply arrives, a list is empty.
    static Subscription countFills(const List &list, int &fills)
    {
        // The handler holds both by reference, so the list and the counter must outlive the
        // Subscription. A counter declared before it is destroyed after it.
        return list.onChanged([&list, &fills] { fills += list.isEmpty() ? 0 : 1; });
    }

    /// Every synchronised list, as the screens would read it.
    QStringList allLists() const
    {
        // One text per list, contents included, so that two snapshots taken at different times can
        // be compared with ==.
        QStringList lists;
        for (const List &list : {app.settings, app.users, app.permissions, app.articles, app.articlesTop,
                                 app.comments, app.art2art, app.groups, app.walks, app.clients, app.places,
                                 app.graphicalTables, app.payments, app.printers, app.rainbow})
            lists.append(describe(list));
        return lists;
    }

    /// Waits for the end of the request of that type, with or without a reply.
    void awaitEndOf(const QString &type)
    {
        // A broken chain sends no completion event, so the end of the request itself is awaited.
        bool ended = false;
        const Subscription ending = app.requestEnded.connect([&] {
            // value() yields an empty text while no request has been made, where last() would need
            // one. Once set, ended stays set even if the chain moves on to another request.
            ended = ended || standIn.requestTypes().value(standIn.requestTypes().size() - 1) == type;
        });
        ASSERT_TRUE(eventually([&] { return ended; })) << qPrintable(type);
    }

    /// Customers numbered from 1, as the register numbers them.
    static List customers(int count, const QString &name = "Customer %1")
    {
        Values records;
        for (int i = 1; i <= count; ++i)
            records.emplace_back(Record{{"customer_id", i}, {"customer_name", name.arg(i)}});
        return List(std::move(records));
    }

    static QStringList column(const List &list, const char *key)
    {
        QStringList texts;
        for (const Value &record : list)
            texts.append(record[key].toString());
        return texts;
    }
};

TEST_F(Synchronization, AsksInOrderAndPutsEachReplyInItsList)
{
    // The rows stand in the order in which the requests must come. The lists are taken before the
    // chain and read after it, so each one here has to show what the app's list receives later.
    const std::pair<const char *, List> chain[] = {
        {"Settings", app.settings},
        {"Users", app.users},
        {"Articles", app.articles},
        {"ArticleGroups", app.groups},
        {"PaymentMethods", app.payments},
        {"Printers", app.printers},
        {"Rainbow", app.rainbow},
        {"ArticleWalks", app.walks},
        {"Clients", app.clients},
        {"Places", app.places},
        {"GraphicalTables", app.graphicalTables},
        {"ArticleComments", app.comments},
        {"Articles2Articles", app.art2art},
        {"ArticlesTop", app.articlesTop},
        {"UserPermissions", app.permissions},
    };
    QStringList types;
    for (const auto &[type, list] : chain) {
        // Each list reads its own ids, and these are the ids of every kind.
        const Record record{{"from", type},
                            {"server_version", 7},
                            {"user_id", 1},
                            {"article_id", 2},
                            {"a2a_article_id", 3},
                            {"article_group_id", 4},
                            {"payment_method_id", 5},
                            {"article_walk_id", 6},
                            {"customer_id", 7},
                            {"place_id", 8},
                            {"id", 8}};
        // The field from names the type that the record was sent for, so a reply put into the
        // wrong list shows. The version 7 in the Settings is needed for Rainbow to be asked for.
        answer(type, List{record});
        types.append(type);
    }
    synchronise();

    EXPECT_EQ(standIn.requestTypes(), types);
    for (const auto &[type, list] : chain)
        EXPECT_EQ(column(list, "from").last(), type);
    EXPECT_EQ(describe(standIn.requests().front()),
              R"({IUID: "LIPA-TERMINAL-1", data: null, type: "Settings"})");
    EXPECT_EQ(AppVars::Settings, app.settings);
    // With the chain complete, the terminal no longer listens for announcements.
    EXPECT_EQ(app.discoveryPort(), 0);
}

// The reply to ArticleGroups is empty, so the one group found is the terminal's own; its
// article_num and its caption both take the 12 from the setting POS_most_used_num. The device's
// three printers come before the one sent, and payments 1, 2, 3 end up as 3, 2, 1.
TEST_F(Synchronization, AddsTheTerminalsOwnEntriesAndReversesThePayments)
{
    answer("Settings", List{Record{{"keyword", "POS_most_used_num"}, {"value", "12"}}});
    answer("ArticleGroups", List{});
    answer("PaymentMethods", List{Record{{"payment_method_id", 1}, {"name", "A"}},
                                  Record{{"payment_method_id", 2}, {"name", "B"}},
                                  Record{{"payment_method_id", 3}, {"name", "C"}}});
    answer("Printers", List{Record{{"queue_name", "Bar"}}});
    synchronise();

    using namespace OnDevicePrinter;
    EXPECT_EQ(column(app.payments, "name"), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(column(app.printers, "queue_name"), (QStringList{SUNMI, PAXA920, SATURN1000, "Bar"}));
    EXPECT_EQ(describe(app.groups),
              R"(list[{article_family_name: "Top 12 articles", article_group_id: -1, )"
              R"(article_group_name: "Most used", article_num: "12", color: 4278190080}])");
}

TEST_F(Synchronization, LeavesOutEachRecordWhoseIdCannotBeKeptAndLogsIt)
{
    const struct {
        const char *type;
        // Pointers to members pair the list that the venue sends with the one that the terminal
        // keeps, so one loop can check them all.
        List standin::Venue::*sent;
        List RegisterLists::*kept;
    } lists[] = {
        {"Users", &standin::Venue::users, &RegisterLists::users},
        {"Articles", &standin::Venue::articles, &RegisterLists::articles},
        {"ArticleGroups", &standin::Venue::groups, &RegisterLists::groups},
        {"PaymentMethods", &standin::Venue::payments, &RegisterLists::payments},
        {"ArticleWalks", &standin::Venue::walks, &RegisterLists::walks},
        {"Clients", &standin::Venue::clients, &RegisterLists::clients},
        {"Places", &standin::Venue::places, &RegisterLists::places},
        {"GraphicalTables", &standin::Venue::graphicalTables, &RegisterLists::graphicalTables},
        {"ArticleComments", &standin::Venue::comments, &RegisterLists::comments},
        {"Articles2Articles", &standin::Venue::art2art, &RegisterLists::art2art},
        {"ArticlesTop", &standin::Venue::articlesTop, &RegisterLists::articlesTop},
        {"UserPermissions", &standin::Venue::permissions, &RegisterLists::permissions},
    };
    // Every fourth record, from the first, has its first id written loosely.
    for (const auto &list : lists)
        standIn.misbehave({.fault = Fault::LooseIds, .type = list.type});
    synchronise();

    for (const auto &[type, sent, kept] : lists) {
        const qsizetype sentCount = (standIn.venue().*sent).size();
        // Rounds up, because the first record is already a loose one: of 4 records 1 is loose, of
        // 5 there are 2, the first and the fifth.
        const qsizetype loose = (sentCount + 3) / 4;
        // The terminal adds a group of its own, which is not among those sent.
        const qsizetype ownGroup = kept == &RegisterLists::groups ? 1 : 0;
        EXPECT_EQ((app.*kept).size(), sentCount - loose + ownGroup) << type;
        EXPECT_EQ(log().count(QString("WARNING: %1: refused a record whose ").arg(type)), loose) << type;
    }
    // The first place sent was refused, so the list begins with a later one.
    EXPECT_EQ(app.places.at(0)["place_id"], Value(demo::place::Terrace));
}

TEST_F(Synchronization, AFloorPlanDrawsOnlyTheTablesWhoseIdsCanBeKept)
{
    // The id 1.5 is no whole number, so S1 is left out, while the plan itself and S2 stay. The
    // warning gives the type of the request together with the name of the inner id.
    const List tables{Record{{"position_id", "1.5"}, {"position_name", "S1"}},
                      Record{{"position_id", 2}, {"position_name", "S2"}}};
    answer("GraphicalTables", List{Record{{"id", 1}, {"positions", tables}}});
    synchronise();

    ASSERT_EQ(app.graphicalTables.size(), 1);
    EXPECT_EQ(describe(app.graphicalTables.at(0)["positions"]),
              R"(list[{position_id: 2, position_name: "S2"}])");
    EXPECT_EQ(log().count("WARNING: GraphicalTables: refused a record whose position_id is no id"), 1);
}

// Version 6 is too low for Rainbow and 7 is enough. In the third chain the 3 stands in a record
// before the last, and the last one tells no version, so the 7 told earlier still applies and
// Rainbow is asked for a second time.
TEST_F(Synchronization, AsksForRestrictionsByTheLastVersionThatTheRegisterTold)
{
    standIn.venue().serverVersion = 6;
    synchronise();
    EXPECT_EQ(standIn.count("Rainbow"), 0);

    standIn.venue().serverVersion = 7;
    synchronise();
    answer("Settings", List{Record{{"server_version", 3}}, Record{{"keyword", "last"}}});
    synchronise();
    EXPECT_EQ(standIn.count("Rainbow"), 2);
    // The last Settings sent hold no id of the register; the one told earlier is kept.
    EXPECT_EQ(AppVars::server_IUID, demo::RegisterId);
}

// logIn() fills the lists first, so their being empty afterwards comes from the replies. Of the
// four elements sent for Articles, the null, the text and the nested list are dropped and the
// record remains. The error code sent with Places does not keep its empty list from being taken.
TEST_F(Synchronization, AnEmptyListEmptiesItsListAndOnlyRecordsAreRows)
{
    logIn();
    answer("Users", List{});
    answer("Articles", Array{nullptr, "text", Record{{"article_id", 7}}, List{}});
    answer("PaymentMethods", Array{});
    standIn.misbehave({Fault::ErrorCode, "Places"}); // An error beside an empty list.
    synchronise();

    EXPECT_TRUE(app.users.isEmpty() && app.payments.isEmpty() && app.places.isEmpty());
    EXPECT_EQ(describe(app.articles), "list[{article_id: 7}]");
}

// Taken for an empty list, a Users reply without its list would refuse every PIN, and one of PaymentMethods
// would leave nothing to pay with; neither would be asked for again.
TEST_F(Synchronization, AReplyWithoutItsListEndsALaterChainThereAndKeepsTheListItHad)
{
    const std::pair<const char *, Value> noLists[] = {
        {"no payload", Record{}},
        {"a null payload", Record{{"payload", nullptr}}},
        {"a record", Record{{"payload", Record{{"name", "No list"}}}}},
        {"a number", Record{{"payload", 5}}},
    };
    logIn();
    const QStringList before = allLists();
    const QDateTime lastComplete = app.LastSyncTime;
    const BusRecorder completions(QORProtocol::SYNCHRONIZATION_COMPLETE);
    for (const char *type : {"Settings", "Users", "Articles", "ArticleGroups", "PaymentMethods", "Printers",
                             "Rainbow", "ArticleWalks", "Clients", "Places", "GraphicalTables",
                             "ArticleComments", "Articles2Articles", "ArticlesTop", "UserPermissions"}) {
        // Fifteen types in four shapes make 60 broken chains on one logged-in terminal, all
        // compared with the same snapshot, so damage left by one would show in the next.
        for (const auto &[shape, data] : noLists) {
            SCOPED_TRACE(QString("%1, %2").arg(type, shape).toStdString());
            standIn.misbehave({.fault = Fault::Substitute, .type = type, .data = data});
            app.Synchronize(standin::Register::Address);
            awaitEndOf(type);

            EXPECT_EQ(allLists(), before);
            // Nothing was asked for after the reply without a list.
            EXPECT_EQ(standIn.requestTypes().last(), type);
            standIn.behave();
        }
    }
    EXPECT_EQ(completions.count, 0);
    EXPECT_EQ(app.LastSyncTime, lastComplete);
    EXPECT_TRUE(log().contains("WARNING: function _serverData, a reply of type Users without its list is not "
                               "acted on"));
}

// A second copy of a reply must neither fill its list again nor send the next request again.
// settle() gives such a surplus request time to reach the register before the requests are
// counted.
TEST_F(Synchronization, ARepeatedReplyDrivesTheChainOnce)
{
    logIn();
    int refills = 0;
    const Subscription following = countFills(app.users, refills);
    standIn.misbehave({.fault = Fault::Repeat, .times = standin::Always});
    synchronise();
    settle();

    QStringList types = standIn.requestTypes();
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(types.size(), 15);
    // removeDuplicates() returns how many entries it removed, so 0 means fifteen different types.
    EXPECT_EQ(types.removeDuplicates(), 0);
}

TEST_F(Synchronization, AListOfAnotherTypeReplacesNothingAndEndsTheChain)
{
    logIn();
    int refills = 0;
    const Subscription following = countFills(app.users, refills);
    const BusRecorder completions(QORProtocol::SYNCHRONIZATION_COMPLETE);
    standIn.misbehave({Fault::OtherType, "Articles"});
    app.Synchronize(standin::Register::Address);
    // The chain stops without a completion, so the line in the log marks the moment to wait for.
    ASSERT_TRUE(eventually([&] { return log().contains("a reply of type Users to Articles"); }));
    settle();

    EXPECT_EQ(refills, 1) << "by the reply to Users only";
    EXPECT_EQ(standIn.requestTypes(), (QStringList{"Settings", "Users", "Articles"}));
    EXPECT_EQ(completions.count, 0);
}

TEST_F(Synchronization, FailsAtAReplyWhoseTextsSwellBeyondTheLimit)
{
    standIn.misbehave({.fault = Fault::SwollenText, .type = "Articles", .code = 600});
    announce();
    ASSERT_TRUE(eventually([&] { return app.startScreen().failed(); }));
    EXPECT_TRUE(log().contains("malformed reply: too much text, request: Articles"));
    EXPECT_TRUE(app.articles.isEmpty());
    EXPECT_EQ(app.startScreen().failureText(), Lang::labels("register_unreadable"));

    // A few such names are within it.
    standIn.misbehave({.fault = Fault::SwollenText, .type = "Articles", .code = 2});
    // Ends the pause of one second after the failure, so that the next announcement is acted on.
    clock.advance(1s);
    synchronise();
    EXPECT_EQ(app.articles.at(2)["article_name"].toString().size(), standin::SwollenLength);
}

// Each reply within its own limits, the lists together may still be more than the terminal can hold.
TEST_F(Synchronization, FailsAtTheReplyThatTakesAllTheListsBeyondTheBudget)
{
    // The customers take less than the budget, and the lists after them take the rest.
    app.synchronization().setBudget(700'000);
    answer("Clients", customers(1'500));
    announce();
    ASSERT_TRUE(eventually([&] { return app.startScreen().failed(); }));
    // The customers had been taken in full before a later list was refused, and they stay.
    EXPECT_EQ(app.clients.size(), 1'500);
    const QRegularExpressionMatch refusal =
        QRegularExpression("malformed reply: more than may be held, request: (\\w+)").match(log());
    ASSERT_TRUE(refusal.hasMatch());
    // Requests come in the order of the chain, so a greater index means a later list. The type is
    // read from the log, as the test leaves open which list crosses the budget.
    EXPECT_GT(standIn.requestTypes().indexOf(refusal.captured(1)), standIn.requestTypes().indexOf("Clients"))
        << "refused at a list after the customers, which would fit alone";
    EXPECT_EQ(app.startScreen().failureText(), Lang::labels("register_unreadable"));
    // Going beyond the budget brings the same pause of one second as an unreadable reply.
    clock.advance(999ms);
    standin::Register::announce(app.discoveryPort());
    settle();
    EXPECT_EQ(standIn.count("Settings"), 1) << "announced within the pause";

    // With 500 customers fewer under the same budget, the lists after them fit as well.
    answer("Clients", customers(1'000));
    clock.advance(1ms);
    synchronise();
    EXPECT_EQ(app.clients.size(), 1'000);
    EXPECT_EQ(app.art2art.size(), standIn.venue().art2art.size());
}

// The customer list asked for again may hold what the other lists leave, as at its step of the chain; a
// larger one is refused, and the list that it would have replaced stays.
TEST_F(Synchronization, CustomersAskedForAgainAreHeldToWhatTheOtherListsLeave)
{
    // The optional tells a callback not yet made from one that reported false. The handler writes
    // to reached by reference, so reached is declared ahead of the subscription and outlives it.
    const auto refresh = [&] {
        std::optional<bool> reached;
        const Subscription refreshing = ordering::refreshCustomers(app, [&](bool taken) { reached = taken; });
        EXPECT_TRUE(eventually([&] { return reached.has_value(); }));
        return reached.value_or(false);
    };
    app.synchronization().setBudget(700'000);
    answer("Clients", customers(1'000));
    synchronise();

    // The same number of customers, with names of the same length, was taken in the test above,
    // where the lists after them were still empty. Here those lists are filled and leave less
    // room.
    answer("ClientsSearch", customers(1'500, "Stranger %1"));
    EXPECT_FALSE(refresh());
    EXPECT_TRUE(log().contains("malformed reply: more than may be held, request: ClientsSearch"));
    // Index 999 is the last of the 1,000 customers; value() gives an empty text if the list is
    // shorter.
    EXPECT_EQ(column(app.clients, "customer_name").value(999), "Customer 1000");

    answer("ClientsSearch", customers(1'000, "Guest %1"));
    EXPECT_TRUE(refresh());
    EXPECT_EQ(column(app.clients, "customer_name").value(999), "Guest 1000");
}

// The manual clock moves only when advanced, so LastSyncTime can be compared with now() for
// equality. The hour passed beforehand sets it apart from the time of the first chain.
TEST_F(Synchronization, ALaterChainRefillsEachListOnceAndAsksForNoPin)
{
    logIn();
    int refills = 0;
    const Subscription following = countFills(app.articles, refills);
    clock.advance(1h);
    synchronise();

    EXPECT_EQ(refills, 1);
    EXPECT_EQ(app.articles.size(), standIn.venue().articles.size());
    EXPECT_EQ(app.LastSyncTime, clock.now());
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(Synchronization, ALaterChainThatFailsIsNotComplete)
{
    logIn();
    const QDateTime lastComplete = app.LastSyncTime;
    const BusRecorder completions(QORProtocol::SYNCHRONIZATION_COMPLETE);
    clock.advance(1h);
    // The refusal meets ArticleGroups, the request after Articles. The groups of the first chain
    // must therefore still be there at the end.
    standIn.refuseAfter("Articles");
    app.Synchronize("127.0.0.1");
    awaitEvent(QORProtocol::CONNECTION_ERROR);

    EXPECT_EQ(completions.count, 0);
    EXPECT_EQ(app.LastSyncTime, lastComplete);
    EXPECT_FALSE(app.groups.isEmpty());
}

// Lists ahead of the break have been filled again from the same venue and so compare equal, the
// broken one must have been put back, and those after it were not asked for.
TEST_F(Synchronization, ALaterChainBrokenWhileAListArrivesLeavesEveryListAsItWas)
{
    const std::pair<Fault, const char *> breaks[] = {
        {Fault::CutShort, "Clients"},
        {Fault::ErrorName, "Clients"},
        {Fault::Garbage, "Articles"},
        {Fault::OtherType, "Places"},
    };
    logIn();
    const QStringList before = allLists();
    for (const auto &[fault, type] : breaks) {
        SCOPED_TRACE(type);
        standIn.misbehave({fault, type});
        app.Synchronize(standin::Register::Address);
        awaitEndOf(type);

        EXPECT_EQ(allLists(), before);
        EXPECT_EQ(standIn.requestTypes().last(), type);
        // Ends the fault, so that the next round breaks at its own type only.
        standIn.behave();
    }
}

// Sending byte by byte stretches the time during which the list is empty, so that it can be
// observed. The added customer tells the new list from the old one put back.
TEST_F(Synchronization, ALaterChainLetsAListGoWhileItsReplyArrivesAndThenReplacesIt)
{
    logIn();
    const qsizetype customers = app.clients.size();
    standIn.venue().clients.addItem(Record{{"customer_id", 900001}, {"customer_name", "New"}});
    standIn.misbehave({Fault::ByteByByte, "Clients"});
    app.Synchronize(standin::Register::Address);

    ASSERT_TRUE(eventually([&] { return app.clients.isEmpty(); }));
    awaitEvent(QORProtocol::SYNCHRONIZATION_COMPLETE);
    EXPECT_EQ(app.clients.size(), customers + 1);
    EXPECT_EQ(column(app.clients, "customer_name").last(), "New");
}

// A list whose records each write one long text out in full is taken, within every limit of a reply; its copy
// refers to that text from each record, and reading it back counts it unfolded, far beyond what a reply may
// unfold to, yet it comes back whole.
TEST_F(Synchronization, AListThatSpellsOutOneTextInEachRecordComesBackWholeWhenItsNextReplyFails)
{
    logIn();
    const QString description(1000, u'd');
    const Record first = standIn.venue().articles.at(0).asRecord();
    Values articles;
    for (int id = 1; id <= 34'000; ++id) {
        // Each article needs a record of its own to alter, as first is taken from the venue's
        // list.
        Record article = deepCopy(first).asRecord();
        article.set("article_id", id);
        article.set("article_name", QString("Article %1").arg(id));
        // Spelled out in each record, the descriptions alone come to 34,000 times 1,000, which is
        // 34 million characters.
        article.set("article_description", description);
        articles.emplace_back(std::move(article));
    }
    standIn.venue().articles = List(std::move(articles));
    standIn.misbehave({Fault::SpelledOut, "Articles"});
    app.Synchronize(standin::Register::Address);
    awaitEvent(QORProtocol::SYNCHRONIZATION_COMPLETE);
    ASSERT_EQ(app.articles.size(), 34'000);
    const QStringList names = column(app.articles, "article_name");

    // This reply cannot be read, so the list let go for it has to come back from the terminal's
    // own copy, in the same order and with its long texts.
    standIn.misbehave({Fault::Garbage, "Articles"});
    app.Synchronize(standin::Register::Address);
    awaitEndOf("Articles");
    EXPECT_EQ(column(app.articles, "article_name"), names);
    EXPECT_EQ(column(app.articles, "article_description"), QStringList(34'000, description));
    EXPECT_FALSE(log().contains("cannot be read"));
}

} // namespace
} // namespace qor::test
