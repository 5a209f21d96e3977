/*
 * Talks to a Register over real loopback connections and checks both its proper answers and its
 * faults on demand. A test arms a fault with misbehave(), sends a request through ask() or a
 * Caller, and looks at the bytes, the connection and the venue behind the register. Whether a
 * request was carried out is told by cancelling a fresh order and looking it up afterwards.
 * Register and tests share one event loop, so results are awaited with eventually().
 */
#include "standin/register/Register.h"
#include "standin/register/Swelling.h"

#include "platform/time/ManualClock.h"
#include "standin/Caller.h"
#include "support/Testing.h"

#include <QUdpSocket>

namespace qor::standin {
namespace {

using test::eventually;

class RegisterTest : public testing::Test {
protected:
    // Opens a new connection for each request and insists that the reply names the type that was
    // asked. Fits only requests that get a whole reply; for cut, missing or doubled ones the tests
    // use Caller directly.
    Value ask(const QString &type, const Value &data = nullptr)
    {
        const Caller caller(standIn.port(), type, data);
        EXPECT_TRUE(eventually([&] { return caller.isAnswered(); })) << type.toStdString();
        EXPECT_EQ(caller.reply()["type"], type);
        return caller.reply()["data"];
    }

    /// The data of a request that cancels a new order, which shows whether the request was carried out.
    Record cancelling()
    {
        // A new order each time, so that an order cancelled by an earlier case cannot make a later
        // one look carried out.
        m_orderId = placeOrder(standIn.venue(), {.lines = {{demo::article::Lager}}, .name = "Bar"});
        return {{"invoice_id", m_orderId}};
    }
    bool wasCancelled() { return standIn.venue().order(m_orderId) == nullptr; }

    Register standIn;

private:
    Id m_orderId = 0;
};

TEST_F(RegisterTest, AnswersEveryListRequestAndRecordsIt)
{
    const QStringList types{"Settings",          "Users",       "Articles",        "ArticleGroups",
                            "PaymentMethods",    "Printers",    "Rainbow",         "ArticleWalks",
                            "Clients",           "Places",      "GraphicalTables", "ArticleComments",
                            "Articles2Articles", "ArticlesTop", "UserPermissions", "Tables",
                            "Positions"};
    for (const QString &type : types)
        EXPECT_FALSE(ask(type)["payload"].asList().isEmpty()) << type.toStdString();
    EXPECT_EQ(standIn.requestTypes(), types);

    // Data may be a bare value as well as a record. The count is 2 because the loop above already
    // asked for "Positions" once.
    ask("Positions", 2);
    EXPECT_EQ(standIn.last("Positions"), 2);
    EXPECT_EQ(standIn.count("Positions"), 2);
    EXPECT_EQ(ask("Hello")["payload"], "Error name");
    // Awaited because the sockets close in the event loop, some time after the last reply was
    // read.
    EXPECT_TRUE(eventually([&] { return standIn.connectionCount() == 0; }));
}

TEST_F(RegisterTest, MisbehavesAsNamed)
{
    // Pairs a fault with the sign by which a caller recognises it and with whether the cancel
    // still takes effect. The two are independent: a reply can be lost although the order is gone.
    struct Case {
        Misbehaviour misbehaviour;
        bool (*happened)(const Caller &);
        bool carriedOut = false;
    };
    // Shared by CloseEarly and Reset, which look alike to the caller here and differ in whether
    // the order was cancelled.
    const auto closedUnanswered = [](const Caller &c) { return c.isClosed() && c.bytes.isEmpty(); };
    const Case cases[] = {
        {{Fault::NeverAnswer}, [](const Caller &c) { return !c.isClosed() && c.bytes.isEmpty(); }},
        {{Fault::CloseEarly}, closedUnanswered},
        {{.fault = Fault::Reset, .carriedOut = true}, closedUnanswered, true},
        {{Fault::CutShort}, [](const Caller &c) { return c.isClosed() && c.pieces > 0 && !c.isAnswered(); }},
        {{Fault::ByteByByte}, [](const Caller &c) { return c.isAnswered() && c.pieces > 1; }, true},
        {{Fault::Garbage}, [](const Caller &c) { return c.pieces > 0 && !c.isAnswered(); }},
        {{Fault::ErrorName}, [](const Caller &c) { return c.reply()["data"]["payload"] == "Error name"; }},
        {{.fault = Fault::ErrorCode, .code = 2, .carriedOut = true},
         [](const Caller &c) { return c.reply()["data"]["error"] == 2; }},
        {{.fault = Fault::Substitute, .data = 5}, [](const Caller &c) { return c.reply()["data"] == 5; }},
        {{Fault::Repeat},
         [](const Caller &c) {
             // The whole answer is there twice, so its first half must equal its second.
             const QByteArray once = c.bytes.first(c.bytes.size() / 2);
             return c.isAnswered() && c.bytes == once + once;
         },
         true},
        {{Fault::OtherType}, [](const Caller &c) { return c.reply()["type"] == "Users"; }},
        {parseMisbehaviour("stray-value=0").value(),
         [](const Caller &c) {
             // A stray 0 comes ahead of the real reply. Skipping exactly its encoded length must
             // land on a reply that decodes and reports success.
             const QByteArray zero = amf3::encode(0);
             const Value behind = amf3::decode(c.bytes.mid(zero.size())).value_or(Value());
             return c.bytes.startsWith(zero) && behind["data"]["error"] == 0;
         },
         true},
        {parseMisbehaviour("no-payload=0").value(),
         [](const Caller &c) { return test::describe(c.reply()["data"]) == "{}"; }},
        {parseMisbehaviour("no-payload").value(),
         [](const Caller &c) { return test::describe(c.reply()["data"]) == "{payload: null}"; }},
        {{.fault = Fault::NoPayload, .code = 2, .carriedOut = true},
         [](const Caller &c) { return test::describe(c.reply()["data"]) == "{payload: 0}"; },
         true},
        // A cancel's reply is read by its error, which these leave out or leave unreadable.
        {parseMisbehaviour("vague-reply=2").value(),
         [](const Caller &c) {
             return c.isAnswered() && test::describe(c.reply()["data"]) == "{error: null}";
         },
         true},
        {parseMisbehaviour("vague-reply=7").value(),
         [](const Caller &c) {
             // Here a vague reply with an empty error is followed by the true one. It is rebuilt
             // byte for byte, so its length tells where the true reply begins.
             const QByteArray vague =
                 amf3::encode(Record{{"type", "CancelPosition"}, {"data", Record{{"error", ""}}}});
             const Value behind = amf3::decode(c.bytes.mid(vague.size())).value_or(Value());
             return c.bytes.startsWith(vague) && behind["data"]["error"] == 0;
         },
         true},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(static_cast<int>(each.misbehaviour.fault));
        // Resets the count, so that the wait below sees this case's request and not one from the
        // case before.
        standIn.forgetRequests();
        standIn.misbehave(each.misbehaviour);
        const Caller caller(standIn.port(), "CancelPosition", cancelling());
        // The count is needed as well as the sign: for NeverAnswer the sign, an open connection
        // without bytes, holds before the request has even arrived.
        EXPECT_TRUE(
            eventually([&] { return standIn.count("CancelPosition") == 1 && each.happened(caller); }));
        EXPECT_EQ(wasCancelled(), each.carriedOut);
    }
}

TEST_F(RegisterTest, MisbehavesOnlyForTheTypeAndAsOftenAsAsked)
{
    standIn.misbehave({.fault = Fault::ErrorName, .type = "Users", .times = 2});
    standIn.misbehave({.fault = Fault::ErrorName, .type = "Places", .times = Always});
    QString outcomes;
    for (const char *type : {"Printers", "Users", "Places", "Users", "Users", "Places"})
        outcomes += ask(type)["payload"].isList() ? '+' : '-';
    // Users fails on its first two requests and answers the third, while Places goes on failing.
    // Printers, for which no fault was set, answers as usual.
    EXPECT_EQ(outcomes, "+---+-");

    standIn.behave();
    EXPECT_TRUE(ask("Places")["payload"].isList());
}

TEST_F(RegisterTest, WritesEveryFourthPriceAndQuantityUnreadably)
{
    standIn.misbehave({.fault = Fault::UnreadablePrices, .times = 2});
    const Values articles = ask("Articles")["payload"].items();
    // Guards the indexes used below, up to 8.
    ASSERT_GT(articles.size(), 9U);
    EXPECT_EQ(articles[0]["price_bruto"], "12,50");
    // NaN is unequal even to itself, so it is recognised by isnan() and not by comparison. The
    // three unreadable forms take turns on records 0, 4 and 8, and record 1 keeps its price.
    EXPECT_TRUE(articles[4]["price_bruto"].isNumber() && std::isnan(articles[4]["price_bruto"].toNumber()));
    EXPECT_TRUE(std::isinf(articles[8]["price_bruto"].toNumber()));
    EXPECT_EQ(articles[1]["price_bruto"], standIn.venue().articles.items()[1]["price_bruto"]);
    EXPECT_TRUE(standIn.venue().articles.items()[0]["price_bruto"].isNumber()) << "the venue stays as it is";

    const Values rows =
        ask("PositionArticles", Record{{"invoice_id", demo::order::Waiters}})["payload"].items();
    ASSERT_FALSE(rows.empty());
    // The second of the two spoiled replies: in an order's rows the quantity is hit along with the
    // price. The third request, below, is answered properly again.
    EXPECT_EQ(rows[0]["price"], "12,50");
    EXPECT_EQ(rows[0]["quantity"], "1,5");
    EXPECT_TRUE(ask("Articles")["payload"].items()[0]["price_bruto"].isNumber()) << "only as often as asked";
}

TEST_F(RegisterTest, PricesEveryFourthRecordSoThatItsSumsOverflow)
{
    standIn.misbehave(*parseMisbehaviour("overflowing-sums:Articles"));
    const Values articles = ask("Articles")["payload"].items();
    ASSERT_GT(articles.size(), 9U);
    QList<double> prices;
    for (const int index : {0, 1, 4, 8})
        prices << articles[index]["price_bruto"].toNumber();
    // Record 0 gets 1e308, close to the largest double, so two of it already overflow. Record 1
    // lies between the spoiled ones and keeps the venue's price.
    EXPECT_EQ(prices, QList<double>({1e308, standIn.venue().articles.items()[1]["price_bruto"].toNumber(),
                                     1e10, 6e13}));
}

TEST_F(RegisterTest, SwellsTheFirstNamesAndSendsTheSharedOneOnce)
{
    standIn.misbehave(*parseMisbehaviour("swollen-text=2:Articles"));
    // A Caller is used in place of ask() because the size of the raw reply is checked too.
    const Caller caller(standIn.port(), "Articles");
    ASSERT_TRUE(eventually([&] { return caller.isAnswered(); }));

    const Values rows = caller.reply()["data"]["payload"].items();
    const auto lengthOf = [](const Value &row) { return row["article_name"].toString().size(); };
    QList<qsizetype> lengths;
    for (const Value &row : std::vector(rows.begin(), rows.begin() + 4))
        lengths << lengthOf(row);
    const List &kept = standIn.venue().articles;
    // Two long texts cover three rows: row 0 has its own, rows 1 and 2 share the other. Row 3 is
    // untouched.
    EXPECT_EQ(lengths, (QList<qsizetype>{SwollenLength, SwollenLength, SwollenLength, lengthOf(kept.at(3))}));
    EXPECT_NE(rows[0]["article_name"], rows[1]["article_name"]);
    EXPECT_EQ(rows[1]["article_name"], rows[2]["article_name"]);
    // Leaves room for two long names and 20,000 bytes of everything else; writing the shared name
    // out twice would need three.
    EXPECT_LT(caller.bytes.size(), 2 * SwollenLength + 20'000) << "the shared name is sent once";
    EXPECT_LT(lengthOf(kept.at(0)), 100) << "the venue keeps its names";
}

TEST_F(RegisterTest, FollowsTheRowsOfAListWithThousandsOfNumbers)
{
    standIn.misbehave(*parseMisbehaviour("swelling-list=2:Articles"));
    const Values rows = ask("Articles")["payload"].items();
    const Values &articles = standIn.venue().articles.items();
    // The 2 in the fault's text stands for 2,000 numbers, appended after the real rows, so the
    // last article still sits right before them.
    ASSERT_EQ(rows.size(), articles.size() + 2'000);
    EXPECT_EQ(rows[articles.size() - 1]["article_id"], articles.back()["article_id"]);
    EXPECT_TRUE(std::ranges::all_of(rows.begin() + qsizetype(articles.size()), rows.end(), &Value::isNumber));
    EXPECT_EQ(ask("Articles")["payload"].items().size(), articles.size()) << "only as often as asked";
}

TEST_F(RegisterTest, RefusesConnectionsAndComesBackOnTheSamePort)
{
    standIn.refuseAfter("Users");
    // This request is still answered; the register stops listening only after it, so the next
    // connection is turned away.
    ask("Users");
    const Caller refused(standIn.port(), "Articles");
    EXPECT_TRUE(eventually([&] { return refused.isRefused(); }));

    standIn.behave();
    EXPECT_TRUE(ask("Articles")["payload"].isList());
}

TEST_F(RegisterTest, HoldsAReplyUntilItIsReleased)
{
    struct Case {
        bool carriedOut;
        int code;
    };
    // The cases pair carriedOut with success or leave it false. The last check relies on that,
    // since it expects the cancel to have happened exactly when the code is 0.
    for (const auto &[carriedOut, code] : {Case{true, 0}, Case{false, 0}, Case{false, 2}}) {
        standIn.misbehave({.fault = Fault::Hold, .carriedOut = carriedOut});
        const Caller caller(standIn.port(), "CancelPosition", cancelling());
        ASSERT_TRUE(eventually([&] { return standIn.heldCount() == 1; }));
        // While the reply is held, the order is gone only if the fault was told to carry the
        // request out first.
        EXPECT_EQ(wasCancelled(), carriedOut);

        standIn.release(code);
        ASSERT_TRUE(eventually([&] { return caller.isAnswered(); }));
        EXPECT_EQ(caller.reply()["data"]["error"], code);
        // Releasing with 0 carries out a request that was held back untouched; releasing with 2
        // leaves the order standing.
        EXPECT_EQ(wasCancelled(), code == 0);
    }
}

TEST_F(RegisterTest, PilesNothingUpWithoutHistory)
{
    standIn.setKeepsHistory(false);
    ask("InvoicePosition", Record{{"articles_changed", List{Record{{"qty", 1}}}}});

    // Requests are still counted by type with the history off; only the lists that would grow with
    // every request stay empty.
    EXPECT_EQ(standIn.count("InvoicePosition"), 1);
    EXPECT_TRUE(standIn.requests().empty() && standIn.invoices().empty() && standIn.tickets().empty());
}

TEST_F(RegisterTest, AnnouncesItselfEverySecond)
{
    ManualClock clock;
    QUdpSocket terminal;
    ASSERT_TRUE(terminal.bind(QHostAddress::LocalHost));
    standIn.keepAnnouncing(terminal.localPort());
    clock.advance(std::chrono::seconds(1));

    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(eventually([&] { return terminal.hasPendingDatagrams(); }));
        // Sized to the waiting datagram, as readDatagram() drops whatever does not fit into the
        // buffer.
        QByteArray text(terminal.pendingDatagramSize(), 0);
        terminal.readDatagram(text.data(), text.size());
        EXPECT_TRUE(text.contains(":5515"));
    }
}

} // namespace
} // namespace qor::standin
