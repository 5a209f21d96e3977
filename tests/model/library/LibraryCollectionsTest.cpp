/*
 * Checks the helpers that shuffle, compare, search, merge, total and sort arrays, lists and
 * records. Many of them compare loosely, treating 1 and "1" as equal, and some change the
 * collection they are given, so a few rows check the argument after the call. Sorting of typed
 * numbers also depends on the current country.
 */
#include "model/library/Cases.h"
#include "model/library/collections/Arrays.h"
#include "model/library/collections/ColumnSorts.h"
#include "model/library/collections/Records.h"
#include "model/library/collections/Searches.h"
#include "model/library/collections/Statistics.h"
#include "model/state/AppVars.h"
#include "platform/value/Numbers.h"

using namespace qor;
using namespace qor::AppFunctions;
using test::expectAll;

namespace {

Record with(const QString &key, const Value &value)
{
    return {{key, value}};
}

} // namespace

// The values equal their own indexes, so one comparison shows whether an element stayed where it
// was.
TEST(LibraryCollections, ReorderingLosesNothing)
{
    const Values sorted = {0, 1, 2, 3, 4};
    for (int round = 0; round < 50; ++round) {
        // ArrayShuffle must move every element, which a plain random shuffle does not promise;
        // ArrayRandomize needs only to keep them all.
        const Array shuffled = ArrayShuffle(Array(sorted));
        for (int index = 0; index < shuffled.size(); ++index)
            EXPECT_NE(shuffled.at(index), Value(index));
        EXPECT_TRUE(std::ranges::is_permutation(ArrayRandomize(shuffled), sorted));
    }
    // The equal values make the result the same whatever the random order.
    const Array source = {7, 7};
    expectAll({{ArrayRandomize2(source), Array{Array{7}, Array{7}}}, {ArrayShuffle({}), Array()}});
    // ArrayRandomize2 takes the elements out of the array it is given. The const does not prevent
    // that, so callers must not expect to use the source afterwards.
    EXPECT_TRUE(source.isEmpty());
}

TEST(LibraryCollections, ComparesLoosely)
{
    const Array members = {Record{{"auid", 1}, {"type", "a"}}, Record{{"auid", "2"}, {"type", "b"}},
                           Record()};
    const List list(members.items());
    // ArrayUnique keeps the first of equal values: "1" goes after 1, and an empty Value goes after
    // null, but "a" and "A" both stay. ArraysOfObjectsMatch is one-sided: records with fewer
    // properties match fuller ones, not the reverse. ArrayIndexOf starts at index 1 here and so
    // passes over the first member, which would match too.
    expectAll({
        {ArrayUnique({1, "1", "a", nullptr, Value(), "A"}), Array{1, "a", nullptr, "A"}},
        {GetUniqueValues({"a", 2, "a", 2}).size(), 2},
        {AreIntArraysSame({1, 2}, {"1", 2}), true},
        {AreArraysExactlyEqual({1}, {1, 2}), false},
        {ArraysOfObjectsMatch({with("auid", "1"), Record(), Record()}, members), true},
        {ArraysOfObjectsMatch(members, {with("auid", "1"), Record(), Record()}), false},
        {ConcatenatePropertyValues(members, "type", "<", ">"), "<a><b>"},
        {ArrayIndexOf(
             members, [](const Value &each, int, const Array &) { return each.has("type"); }, 1),
         1},
        {AppUDIDMemberType(members, 2), "b"},
        {AppMember(members, 3), ""},
        {ObjectExistsInArray("auid", "1", members), true},
        {ObjectExistsInACByDifferentProperty(with("id", 2), list, "id", "auid"), 0},
        {GetFirstObjectFromAC_byPropertyValueCompare(with("auid", 9), list, "auid"), nullptr},
        {ExtractObjectsByPropVal(list, "auid", 2).size(), 1},
    });
}

TEST(LibraryCollections, FindsByFoldedText)
{
    const List list = {with("name", "Čaj"), with("name", 0), with("name", "")};
    // Order matters, and braces evaluate their rows from left to right. The search with true moves
    // the record it finds to the end of the list, so it answers 2, and the last row then finds
    // "Čaj" there. Accents and case are ignored, 0 is found as a value, but an empty search text
    // finds nothing even though one name is empty.
    expectAll({
        {IndexOfObjectInAC(list, "name", "CAJ"), 0},
        {IndexOfObjectInAC(list, "name", 0), 1},
        {IndexOfObjectInAC(list, "name", ""), -1},
        {IndexOfObjectInAC(list, "name", "ćaj", true), 2},
        {list.at(2)["name"], "Čaj"},
    });
}

TEST(LibraryCollections, MergesSumsAndSorts)
{
    // The last sort row reads its texts in the country's form, so the default country must be in
    // force: "1.000,00" is 1000 and sorts after 999,99, though as text it would come first.
    AppVars::reset();
    const Record base = {{"a", 1}, {"b", 2}};
    const Record update = {{"a", nullptr}, {"b", 0}, {"c", 3}};
    const List amounts = {with("n", -2.5), with("n", "-1.5")};
    // expectAll compares described text, which lets an expected NaN match; compared as numbers,
    // two NaN are never equal. ObjectsMergeUpdate keeps the base value where the update is null,
    // takes a zero, and drops keys that the base lacks, while ObjectsMerge takes all three.
    // CleanForDB turns only the upper-case "NULL" into null.
    expectAll({
        {ObjectsMergeUpdate(base, update), Record{{"a", 1}, {"b", 0}}},
        {ObjectsMerge(base, update), update},
        {FixObjectProperyCase({{"TIN", 1}, {"PIB", 2}}), Record{{"tin", 1}, {"pIB", 2}}},
        {CleanForDB("NULL"), nullptr},
        {CleanForDB("null"), "null"},
        {CleanForDB("False"), false},
        {AVGInArray({1, "2"}), 1.5},
        {AVGInArray({}), 0},
        {GetLowestValueInArray({10, "9"}), 9},
        {GetHighestValueInArray({}), numbers::NaN},
        {GetHighestValueInArrayCollection(amounts, "n"), -1},
        {GetSUMValuesInArrayCollection(amounts, "n"), -4},
        {GetSUMValuesInArrayCollection(amounts, "other"), 0},
        {ColumnSortDate({{"time_timestamp", 1}, {"time_uf", "b"}}, with("time_uf", "a")), 1},
        {ColumnSortPrice(with("price_neto_uf", 2), with("price_neto_uf", 2)), 0},
        {ColumnSortPrice(base, base), -1},
        {ColumnSortNumber("n")(with("n", "1.000,00"), with("n", "999,99")), 1},
    });
}
