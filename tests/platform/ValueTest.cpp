/*
 * Pins down how dynamic values compare, convert and share their contents. Tables cover loose
 * equality and the conversions to integers and ids, and each row is an edge where two rules meet.
 * The remaining tests deal with containers: records on a common set of keys, a list with a filter
 * and a sort, and a chain too long for recursive destruction.
 */
#include "platform/value/Keys.h"
#include "platform/value/Numbers.h"
#include "support/Testing.h"

namespace qor {
namespace {

// Null and undefined equal each other but neither 0 nor "". Against a number, text is converted,
// so " 5 " equals 5 and "" equals 0, while two texts compare by their characters. Records are
// equal only when they are the same object.
TEST(Value, LooseEquality)
{
    const Record record;
    const struct {
        Value a, b;
        bool equal;
    } cases[] = {
        {{}, nullptr, true},
        {nullptr, 0, false},
        {{}, "", false},
        {5, " 5 ", true},
        {0, "", true},
        {"5", "5.0", false},
        {true, "1", true},
        {"a", "A", false},
        {record, record, true},
        {record, Record(), false},
        {numbers::NaN, numbers::NaN, false},
    };
    for (const auto &[a, b, equal] : cases)
        EXPECT_EQ(looseEquals(a, b), equal) << testing::PrintToString(a) << testing::PrintToString(b);
}

TEST(Value, TypedFieldsCutAndWrap)
{
    EXPECT_EQ(Value(-2.9).toInt(), -2);
    // 4294967297 is 2^32 + 1, so wrapping to 32 bits leaves 1. In the same way -1 becomes 2^32 - 1
    // as an unsigned number.
    EXPECT_EQ(Value(4294967297.0).toInt(), 1);
    EXPECT_EQ(Value(-1).toUint(), 0xFFFFFFFFU);
    EXPECT_EQ(Value().toInt(), 0);
    EXPECT_TRUE(Value(nullptr).toText().isAbsent());
    EXPECT_EQ(Value(12.5).toText(), Text("12.5"));
    // Indexing something that has no fields gives an absent value, which can be indexed again
    // without a check in between.
    EXPECT_TRUE(Value(7)["a"]["b"].isAbsent());
}

TEST(Value, IdsStayWholeBeyondThirtyTwoBits)
{
    // The first row is the number that toInt() wraps to 1, and here it must stay whole. Fractions
    // are cut, and what has no 64-bit value, such as 1e19, becomes 0.
    const struct {
        Value value;
        Id id;
    } cases[] = {
        {4294967297.0, 4294967297LL},
        {"4294967297", 4294967297LL},
        {9007199254740992.0, 9007199254740992LL},
        {-2147483649.0, -2147483649LL},
        {-2.9, -2},
        {numbers::NaN, 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {1e19, 0},
        {"twelve", 0},
        {Value(), 0},
    };
    for (const auto &[value, id] : cases)
        EXPECT_EQ(value.toId(), id) << testing::PrintToString(value);
}

TEST(Value, AnExactIdIsWholeAndWithinWhatADoubleHoldsOrNone)
{
    // Above 2^53 neighbouring integers share one double: 9007199254740993 would turn into
    // 9007199254740992 and name another id. The bound therefore holds for text too, and even for
    // 2^54, which a double holds exactly. Text must also be in its one plain form, so "07", "+7"
    // and "-0" give none.
    constexpr Id Largest = Id{1} << 53;
    const struct {
        Value value;
        std::optional<Id> id;
    } cases[] = {
        {7, 7},
        {"7", 7},
        {-3, -3},
        {"-3", -3},
        {0, 0},
        {"0", 0},
        {9007199254740992.0, Largest},
        {"9007199254740992", Largest},
        {"-9007199254740992", -Largest},
        {"9007199254740993", std::nullopt},
        {"9223372036854775807", std::nullopt},
        {"123456789012345678901234567890", std::nullopt},
        {18014398509481984.0, std::nullopt},
        {1e20, std::nullopt},
        {1.5, std::nullopt},
        {"1.5", std::nullopt},
        {"7.0", std::nullopt},
        {"0x10", std::nullopt},
        {"1e1", std::nullopt},
        {" 7", std::nullopt},
        {"7 ", std::nullopt},
        {"+7", std::nullopt},
        {"07", std::nullopt},
        {"-0", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"٣", std::nullopt},
        {numbers::NaN, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {true, std::nullopt},
        {nullptr, std::nullopt},
        {Value(), std::nullopt},
    };
    for (const auto &[value, id] : cases)
        EXPECT_EQ(value.exactId(), id) << testing::PrintToString(value);
}

TEST(Value, RecordsThatShareKeysStayApart)
{
    const auto keys = std::make_shared<Keys>(QStringList{"id", "šifra"});
    Record first(keys, {1, "a"});
    const Record second(keys, {2, "b"});
    // Adding and removing keys on the first record must not reach the key set that the second
    // still uses.
    first.set("extra", true);
    first.remove("id");

    EXPECT_EQ(test::describe(first), R"({extra: true, šifra: "a"})");
    EXPECT_EQ(test::describe(second), R"({id: 2, šifra: "b"})");
    EXPECT_EQ(second["šifra"], "b");
}

TEST(Value, AListKeepsItsFilterAndSortThroughARefill)
{
    List list;
    list.setFilter([](const Value &item) { return item.toInt() % 2 == 1; });
    list.setSort([](const Value &a, const Value &b) { return a.toInt() < b.toInt(); });
    int notices = 0;
    const Subscription watching = list.onChanged([&] { ++notices; });

    // The filter keeps 5, 3 and 1, which sort to 1, 3, 5. Index 1 counts in that view, so 3 is
    // removed, and the source keeps 5, 2, 1 in its own order. Each of the two calls gives one
    // notice.
    list.assign({5, 2, 3, 1});
    list.removeItemAt(1);

    EXPECT_EQ(test::describe(list), "list[1, 5]");
    EXPECT_EQ(test::describe(Array(list.source())), "[5, 2, 1]");
    EXPECT_EQ(notices, 2);
}

TEST(Value, ALongChainIsFreedWithoutOverflowingTheStack)
{
    const auto keys = std::make_shared<Keys>(QStringList{"next"});
    Value chain;
    // Every record holds the previous one, so a destructor that called itself per link would go
    // 300,000 levels deep.
    for (int i = 0; i < 300'000; ++i)
        chain = Record(keys, {chain});
    chain = nullptr;
    // Each record held a reference to the keys, so a count of 1 shows that all of them are gone.
    EXPECT_EQ(keys.use_count(), 1);
}

} // namespace
} // namespace qor
