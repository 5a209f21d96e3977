#include "model/order/Article.h"

#include "../ModelTest.h"
#include "model/order/Order.h"
#include "platform/amf3/Amf3.h"

#include <QRegularExpression>

namespace qor::test {
namespace {

using OrderLines = ModelTest;
using Fields = std::initializer_list<Record::Field>;

Record with(Record record, Fields fields)
{
    for (const auto &[key, value] : fields)
        record.set(key, value);
    return record;
}

Record coffee(Fields more = {})
{
    return with({{"article_id", 4}, {"article_name", "Coffee"}, {"price_bruto", 2.5}}, more);
}

Record pool(Fields more = {})
{
    return with({{"article_name", "Pool"},
                 {"article_type", 2},
                 {"price_bruto", 3.5},
                 {"unit_prefix_name", "minute"},
                 {"unit_prefix_exponent", 1},
                 {"article_type_value", 30}},
                more);
}

void expectFields(const Record &actual, const Record &expected)
{
    for (const QString &key : expected.keys())
        EXPECT_EQ(actual[key], expected[key]) << qPrintable(key);
}

struct MakeCase {
    Record source;
    Record expected;
};

void expectLines(std::initializer_list<MakeCase> cases)
{
    for (const auto &[source, expected] : cases) {
        SCOPED_TRACE(qPrintable(describe(source)));
        expectFields(Article::makeArticle(source).toRecord(), expected);
    }
}

TEST_F(OrderLines, AreMadeFromArticleRecordsAndRegisterRows)
{
    expectLines({
        {coffee(),
         {{"article_id", 4},
          {"text", "Coffee"},
          {"htmlText", "<b>Coffee</b>"},
          {"qty", 1},
          {"price", 2.5},
          {"priced", 2.5},
          {"discount", 0},
          {"taxed", 0},
          {"quantity_bon", 0},
          {"quantity_opened", 0},
          {"timediff", 0},
          {"comment", ""},
          {"modificator", nullptr},
          {"modificator_name", ""},
          {"walk_name", nullptr}}},
        {coffee({{"quantity", "3"},
                 {"qty", 9},
                 {"tax", 0.5},
                 {"taxed", 9},
                 {"price", 2},
                 {"article_tax_id", 6.9}}),
         {{"qty", 3}, {"taxed", 0.5}, {"price_bruto", 2}, {"priced", 2}, {"tax_id", 6}}},
        {coffee({{"quantity_bon", 0}, {"invoice_article_id", 812}}), {{"quantity_bon", 812}}},
        {coffee({{"quantity_bon", 7}, {"invoice_article_id", 812}}), {{"quantity_bon", 7}}},
        {coffee({{"discount", 15}}), {{"discount", 15}}},
        {coffee({{"discount", 15}, {"allow_rabat", "0"}}), {{"discount", 0}}},
        {coffee({{"discount", "none"}}), {{"discount", 0}}},
        {coffee({{"discount", 150}}), {{"discount", 100}}}, // as the line's value counts it
        {coffee({{"discount", -20}}), {{"discount", 0}}},
        {coffee({{"merge", true}, {"IUID", "x"}, {"allArticles", true}}),
         {{"merge", false}, {"IUID", nullptr}, {"allArticles", false}}},
        {coffee({{"comment", "hot\n"}}),
         {{"comment", "hot\n"}, {"htmlText", "<b>Coffee</b>\n<i>hot </i>\n<i> </i>"}}},
        {coffee({{"comment", "<5 min"}, {"article_name", "B&B"}}),
         {{"comment", "<5 min\n"}, {"text", "B&B"}, {"htmlText", "<b>B&amp;B</b>\n<i>&lt;5 min </i>"}}},
        {coffee({{"comment", 812}, {"article_type", 7}}), {{"comment", "812"}}},
    });
}

TEST_F(OrderLines, KeepTheRegistersIdsWholeAndWriteSmallOnesAsBefore)
{
    const Article line = Article::makeArticle(coffee({{"article_id", 4294967297.0},
                                                      {"invoice_article_id", "4294967298"},
                                                      {"walk_id", 9007199254740992.0}}));
    EXPECT_EQ(line.article_id, 4294967297LL);
    EXPECT_EQ(line.quantity_bon, 4294967298LL) << "a stored line is ticketed";
    EXPECT_EQ(line.walk_id, 9007199254740992LL);

    // An id that fits 29 bits stays an AMF3 integer; a larger one goes as the double that the register sent.
    EXPECT_EQ(amf3::encode(line.toRecord()["article_id"]).toHex(), "0541f0000000100000");
    EXPECT_EQ(amf3::encode(Article::makeArticle(coffee()).toRecord()["article_id"]).toHex(), "0404");
}

TEST_F(OrderLines, TimeIsBilledByStartedBlocks)
{
    const auto note = [](const char *text) { return QString("<b>Pool<br><u>%1</u></b>").arg(text); };
    expectLines({
        {pool(),
         {{"htmlText", note("min:30 [3,50 EUR/30 min]")}, {"priced", 3.5}, {"price", 3.5}, {"timediff", 0}}},
        {pool({{"timestamp", "2024-12-20 18:01:55"}, {"invoice_article_status", 1}}),
         {{"htmlText", note("min:60 [3,50 EUR/30 min]")},
          {"priced", 7},
          {"price_bruto", 7},
          {"price", 7},
          {"timediff", 47}}},
        {pool({{"timestamp", "2024-12-20 17:49:06"}}), {{"priced", 7}}},
        {pool({{"timestamp", "2024-12-20 17:49:05"}, {"price", 1}}), {{"priced", 10.5}, {"price", 1}}},
        // Three blocks of 0.1 are 0.30000000000000004 in floating point; the line goes out as it is shown.
        {pool({{"timestamp", "2024-12-20 17:49:05"}, {"price_bruto", 0.1}}),
         {{"priced", 0.3}, {"price_bruto", 0.3}}},
        {pool({{"timestamp", "2024-12-20 18:48:00"}, {"unit_prefix_exponent", 0}}),
         {{"timediff", 65}, {"priced", 10.5}}},
        {pool({{"timestamp", "unreadable"}}), {{"priced", 3.5}}},
        // A block price that cannot be counted in cents is marked, as the line's own price is.
        {pool({{"price_bruto", 1e308}}), {{"htmlText", note("min:30 [?/30 min]")}}},
        {pool({{"price_bruto", "12,50"}}), {{"htmlText", note("min:30 [?/30 min]")}}},
        // The register's clock is two hours ahead.
        {pool({{"timestamp", "2024-12-20 20:49:05"}}), {{"priced", 3.5}, {"timediff", 0}}},
        {pool({{"timestamp", "2024-12-20 10:00:00"}, {"article_type_value", 0}}),
         {{"htmlText", note("min:0 [3,50 EUR/0 min]")}, {"priced", 3.5}}},
        {pool({{"timestamp", "2024-12-20 10:00:00"},
               {"invoice_article_status", -2},
               {"price", 14},
               {"comment", "<b>Pool<br><u>120/min\n<i>cue </i></u></b>"}}),
         {{"htmlText", note("120min") + "\n<i>cue </i>"}, {"priced", 14}, {"timediff", 0}}},
        {pool({{"invoice_article_status", 2},
               {"unit_prefix_name", nullptr},
               {"comment", "<b>Pool<br><u>120/</u></b>"}}),
         {{"htmlText", note("120")}}},
    });
}

TEST_F(OrderLines, KeepTheirKeysUnlessANewOneIsAskedFor)
{
    const Article first = Article::makeArticle(coffee({{"article_xid", ""}}));
    EXPECT_TRUE(first.article_xid.str().contains(QRegularExpression("^[0-9A-F]{16}$")));
    EXPECT_EQ(first.article_position_uid.str().size(), 36);
    EXPECT_EQ(Article::makeArticle(first.toRecord()).article_xid, first.article_xid);

    const Article second = Article::makeArticle(first, true);
    EXPECT_NE(second.article_xid, first.article_xid);
    EXPECT_EQ(second.article_position_uid, first.article_position_uid);
}

TEST_F(OrderLines, AWorkingCopyKeepsThePricesAndLeavesTheLineAlone)
{
    Article line = Article::makeArticle(coffee({{"qty", 3}, {"allow_rabat", 0}}));
    line.price = 7.5;
    line.discount = 10;
    const Article plain = line;
    line.modificator = coffee();
    line.modificator_name = "large";
    line.free_addons = line.paid_addons = {coffee()};
    line.htmlText = "outdated";

    EXPECT_EQ(Article::makeArticle(line), plain);
    EXPECT_EQ(line.discount, 10);

    // The same fields in a record are a register's row, whose price is its unit price.
    const Record row = line.toRecord();
    EXPECT_EQ(Article::makeArticle(row).priced, 7.5);
    EXPECT_EQ(row["discount"], 0);
}

TEST_F(OrderLines, AWorkingCopyIsNotBilledItsBlocksAgain)
{
    const Article line =
        Article::makeArticle(pool({{"timestamp", "2024-12-20 18:01:55"}, {"comment", "cue\n"}}));
    clock.advance(std::chrono::hours(1));
    EXPECT_EQ(Article::makeArticle(line), line);
}

TEST_F(OrderLines, TravelAsRecordsThatShareNothingWithThem)
{
    Record rum{{"article_id", 9}};
    const auto line = std::make_shared<Article>(Article::makeArticle(coffee()));
    line->paid_addons = {rum};

    const List records = toRecords(Lines{line, line});
    EXPECT_EQ(records.at(1).asRecord().size(), 54);
    EXPECT_EQ(describe(records.at(0)["paid_addons"]), "[{article_id: 9}]");
    EXPECT_EQ(Article::fromRecord(records.at(0)), *line);

    rum.set("article_id", 10);
    EXPECT_NE(Article::fromRecord(records.at(0)), *line);
}

TEST(OrderHeader, StartsLocalAndTakesItsOwnersColourFromTheRegister)
{
    EXPECT_EQ(
        describe(Order().toRecord()),
        R"({app_name: "", cinvoice_id: 0, color: 16777215, customer_id: 0, customer_name: "", discount: NaN, )"
        R"(invoice_id: 0, invoice_status: 1, isLocalOrder: true, name: null, position_id: 0, price: null, )"
        R"(registration_app_uid: null, timestamp: "", user_id: 0, user_name: ""})");

    const Record position{{"name", 12},     {"price", "7,50"}, {"price_f", 7.5},    {"user_id", "3"},
                          {"discount", 20}, {"color", 1},      {"invoice_id", 812}, {"isLocalOrder", true}};
    expectFields(Order::fromPosition(position).toRecord(), {{"name", "12"},
                                                            {"price", "7,50"},
                                                            {"invoice_id", 812},
                                                            {"discount", 0},
                                                            {"isLocalOrder", false},
                                                            {"color", 0x64FCFF}});
    EXPECT_EQ(Order::fromPosition(position, "price_f").price, Text("7.5"));
}

} // namespace
} // namespace qor::test
