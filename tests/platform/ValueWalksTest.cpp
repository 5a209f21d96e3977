/*
 * Takes the functions that walk through whole values, which are copying, cycle handling, dumping
 * and encoding, over shapes that defeat a simple recursive walk. The shapes are values that
 * contain themselves, values shared so often that unfolding them would never end, and chains of
 * great depth. The later tests fix the exact text that dumps and JSON produce, and what the JSON
 * reader refuses.
 */
#include "platform/amf3/Amf3.h"
#include "platform/value/Cycles.h"
#include "platform/value/DeepCopy.h"
#include "platform/value/Dump.h"
#include "platform/value/Json.h"
#include "platform/value/Numbers.h"
#include "support/Testing.h"

#include <cmath>

namespace qor::test {
namespace {

TEST(DeepCopy, SharesNothingWithItsSourceButKeepsWhatIsSharedWithin)
{
    // One record is reached by three paths. The copy must have a single new record in all three
    // places, not three separate ones.
    const Record addon{{"id", 50}};
    Array tagged{Date{5}, QByteArray("x")};
    tagged.members().set("addon", addon);
    List lines{Record{{"addon", addon}}, Record{{"addon", addon}}, tagged};
    // The filter hides every item, yet the copy must show all three: hidden items are copied and
    // the filter is not.
    lines.setFilter([](const Value &) { return false; });

    const List copy = deepCopy(lines).asList();
    ASSERT_EQ(copy.size(), 3);
    EXPECT_EQ(amf3::encode(copy), amf3::encode(lines));
    EXPECT_EQ(copy.at(2).asArray().members()["addon"], copy.at(0)["addon"]);

    // The change shows through the second item of the copy, which shares the record, but not in
    // the source.
    copy.at(0)["addon"].asRecord().set("free", true);
    EXPECT_EQ(describe(copy.at(1)), "{addon: {free: true, id: 50}}");
    EXPECT_EQ(describe(addon), "{id: 50}");
}

TEST(ValueWalks, EndOnAValueThatContainsItself)
{
    Record root{{"n", 1}};
    // The root now holds itself by way of the list and the array, and the list is also its own
    // item.
    Array array{root, 2};
    array.members().set("root", root);
    List list{array};
    list.addItem(list);
    root.set("list", list);

    const Value copy = deepCopy(root);
    EXPECT_NE(copy, Value(root));
    EXPECT_EQ(copy["list"].asList().at(0).asArray().at(0), copy);
    EXPECT_EQ(dump(root), "{n: 1, list: [[…, 2], …]}");
    EXPECT_FALSE(json::encode(root));

    // The source is repaired first. The copy must still have its cycles after that, which shows
    // that the two share nothing. Only the references that lead back become null, and the other
    // items stay.
    for (const Value &value : {Value(root), copy}) {
        EXPECT_TRUE(hasCycle(value));
        breakCycles(value);
        EXPECT_FALSE(hasCycle(value));
        EXPECT_EQ(dump(value), "{n: 1, list: [[null, 2], null]}");
    }
}

TEST(ValueWalks, EndOnHeavySharingAndOnVeryLongChains)
{
    // A hundred arrays unfold to 2^100 texts, so a walk has to treat a shared array as one it has
    // already met.
    Value doubled = QString(1000, u'x');
    for (int level = 0; level < 100; ++level)
        doubled = Array{doubled, doubled};
    Value chain;
    // Records and lists alternate, so neither kind can be left to recursion.
    for (int link = 0; link < 200'000; ++link)
        chain = link % 2 ? Value(Record{{"next", chain}}) : Value(List{chain, 0});

    for (const Value &value : {doubled, chain}) {
        EXPECT_TRUE(amf3::encode(deepCopy(value)) == amf3::encode(value));
        EXPECT_FALSE(hasCycle(value));
        // The limit counts 500 characters, and the mark for the cut adds one.
        EXPECT_LE(dump(value, 500).size(), 501);
        EXPECT_FALSE(json::encode(value));
    }
}

TEST(ValueWalks, TheTextOfAListIsCutWhereItOnlyRepeatsALongOne)
{
    EXPECT_EQ(Value(Array{1, nullptr, "a", Record()}).toString(), "1,,a,[object Object]");
    // Uncut, the text would run to about fifty million characters.
    EXPECT_EQ(Value(List(Values(1000, QString(50'000, u'x')))).toString().size(), 65'536);
}

TEST(Dump, IsOneLineWhateverTheValueHolds)
{
    // A line break in a key becomes a space, while one in a text is written as an escape.
    const Record record{{"a\nb", "say \"x\"\n"},
                        {"c", Array{Value(), nullptr, true, 1.5, QByteArray("abc")}}};
    EXPECT_EQ(dump(record), R"({a b: "say \"x\"\n", c: [undefined, null, true, 1.5, <3 bytes>]})");
    EXPECT_EQ(dump(record, 6), "{a b: …");
}

TEST(Json, WritesEachKind)
{
    // An absent value drops its field from a record but becomes null in an array, where leaving it
    // out would shift the others. NaN, infinity and a date out of range become null too, and bytes
    // are written as base64.
    const std::pair<Value, QString> cases[] = {
        {Record{{"gone", Value()}, {"z", 1e21}, {"a", List{true, nullptr}}},
         R"({"z":1e+21,"a":[true,null]})"},
        {Array{Value(), numbers::NaN, HUGE_VAL, -0.0, Array(), Record()}, "[null,null,null,0,[],{}]"},
        {"č\"\\\n\x01/", R"("č\"\\\n\u0001/")"},
        {Array{Date{1734720545000}, Date{1e300}}, R"(["2024-12-20T18:49:05.000Z",null])"},
        {QByteArray("abc"), R"("YWJj")"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(*json::encode(value), text);
}

TEST(Json, ReadsExactlyOneValue)
{
    EXPECT_EQ(describe(*json::decode(R"( {"a": [1.5, "\u010d", null, false]} )")),
              R"({a: [1.5, "č", null, false]})");
    EXPECT_EQ(*json::decode("7"), 7);
    // The last text opens 100,000 arrays and must end in an error, not in an exhausted stack.
    for (const QString &text : QStringList{"", "1,2", "1],[2", "1] ", "{a:1}", "[1", QString(100'000, u'[')})
        EXPECT_FALSE(json::decode(text)) << text.left(10).toStdString();
}

} // namespace
} // namespace qor::test
