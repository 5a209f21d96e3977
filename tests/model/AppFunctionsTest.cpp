/*
 * Pins down the text, search, sum, date and file helpers of AppFunctions, mostly by comparing
 * results with literal values. The fixture supplies the clock that the dates are read against and
 * settle, which lets queued file writes finish. Many expectations record edge behaviour that
 * callers may lean on, such as the direction of a search or the order of a sum.
 */
#include "ModelTest.h"
#include "model/functions/Collections.h"
#include "model/functions/Dates.h"
#include "model/functions/Encodings.h"
#include "model/functions/Files.h"
#include "model/functions/Texts.h"
#include "platform/amf3/Amf3.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"

#include <QSet>
#include <QTemporaryDir>

#include <climits>
#include <cmath>

namespace qor::test {
namespace {

using namespace AppFunctions;
using Functions = ModelTest;

TEST_F(Functions, Texts)
{
    // Lpad puts the whole pad in front until the width is reached, so "ab" at width 4 gives "ab5",
    // then "abab5", longer than asked for; an empty pad counts as a space. Shorten cuts to one
    // character less than the limit before adding the ending: "abcdef" at 5 becomes "abcd...".
    // Trim leaves a no-break space alone. BytesTo rounds 1536 bytes, 1.5 K, up to "2".
    const std::pair<QString, const char *> cases[] = {
        {StrBuild({}, 3), "---"},
        {StrBuild("\n", -1), ""},
        {Trim(" \t a b\u00A0\r\n"), "a b\u00A0"},
        {Trim("   "), ""},
        {Trim("]^a-b-", u"^-]"), "a-b"},
        {Lpad(7), "07"},
        {Lpad(123), "123"},
        {Lpad(), "00"},
        {Lpad(5, 3, ""), "  5"},
        {Lpad(5, 4, "ab"), "abab5"},
        {Shorten("abcde", 5), "abcde"},
        {Shorten("abcdef", 5, "..."), "abcd..."},
        {Shorten("abc.ef", 5, "...", u'.'), "abc.e"},
        {Shorten("ab.def", 5, "...", u'.'), "ab.d..."},
        {WordWrap("one two", 7), "one two"},
        {WordWrap("one two three four", 8, "|"), "one two |three four "},
        {WordWrap("seventeen a", 4), "<br>seventeen a "},
        {BytesTo(1536), "2"},
        {BytesTo(1048576, "M"), "1.00"},
        {BytesTo(3, "b"), "24"},
        {BytesTo(3, "x"), "3"},
        {Base64url_encode("a"), "YQ"},
        {Base64url_encode("č?>>>???"), "xI0_Pj4-Pz8_"},
        {Base64Decode("Y"), ""},
        {Base64Decode("YW\r\nJj"), "abc"},
        {JSONEncode(Record{{"a", Array{1, "x"}}}), R"({"a":[1,"x"]})"},
    };
    for (const auto &[result, expected] : cases)
        EXPECT_EQ(result, expected);
}

TEST_F(Functions, RandomTextsUseTheWholeAlphabetAndNothingElse)
{
    const auto distinct = [](const QString &text) { return QSet<QChar>(text.begin(), text.end()); };
    EXPECT_EQ(RandomString(16, u"AB").size(), 16);
    // With 500 draws from three letters, missing one is practically impossible, so the comparison
    // does not fail by chance.
    EXPECT_EQ(distinct(RandomString(500, u"ABC")), distinct("ABC"));
    // Each of the 94 characters is expected about 213 times in 20000 draws, so all of them turn
    // up.
    EXPECT_EQ(distinct(RandomString(20000)).size(), 94);
    EXPECT_EQ(RandomString(3, u""), "");
}

TEST_F(Functions, SearchesCompareLoosely)
{
    // The first and last records share an id, once as a number and once as text, to show which of
    // them a search settles on.
    const List list{Record{{"id", 1}, {"n", 0}}, Record{{"id", 2}, {"n", 1}}, Record{{"id", "1"}, {"n", 2}}};
    const Record one{{"id", "1.0"}, {"n", 9}};
    const Record two{{"id", 2}};

    // The record with id 2 is at index 1, yet the answer is 0, so the result must not be used as
    // an index.
    EXPECT_EQ(ObjectExistsInAC(two, list, "id"), 0);
    EXPECT_EQ(ObjectExistsInAC(one, list, "n"), -1);
    // As texts "1.0" and "1" differ, but "1.0" equals the number 1, hence index 0. The number 1
    // equals both, and the next check gets 2, the last match.
    EXPECT_EQ(FindIndexByProperty(list.items(), one, "id"), 0);
    EXPECT_EQ(FindIndexByProperty(list.items(), Record{{"id", 1}}, "id"), 2);
    EXPECT_EQ(FindIndexByProperty({}, two, "id"), -1);
    EXPECT_TRUE(ItemExistsByProperty(list.items(), one, "id"));
    // The record has no "n", and that does not match the 0 in the first record.
    EXPECT_FALSE(ItemExistsByProperty(list.items(), two, "n"));
    // Of the two records with id 1 the later one stays, and the result runs from the end of the
    // list: n is 2, then 1.
    EXPECT_EQ(describe(GetProperyValuesInArray(getUniqueValuesOnProperty(list, "id"), "n")), "[2, 1]");
}

TEST_F(Functions, Sums)
{
    // Texts count by their leading number: 1 + 2.5 + 3 - 5 = 1.5.
    EXPECT_EQ(SUMInArray({1, " 2.5", "3x", "-.5e1e"}), 1.5);
    // The comparison is exact, and adding from the front would give 0.6000000000000001, so the sum
    // has to run from the last item.
    EXPECT_EQ(SUMInArray({0.1, 0.2, 0.3}), 0.3 + 0.2 + 0.1);
    EXPECT_TRUE(std::isnan(SUMInArray({1, ""})));
    // A null and a record without the property add nothing.
    EXPECT_EQ(SUMValuesInArrayOfObjects({Record{{"p", "1.5"}}, nullptr, Record(), Record{{"p", 2}}}, "p"),
              3.5);
    EXPECT_EQ(AbsINT(-3.7), 3);
    // The positive counterpart, 2147483648, does not fit in an int, so the value stays negative.
    EXPECT_EQ(AbsINT(INT_MIN), INT_MIN);
}

TEST_F(Functions, TimeStampsAreLocalUnlessTheyCarryAnOffset)
{
    // Gives the current time a fraction of a second, so that the empty text also shows that
    // milliseconds are dropped.
    clock.advance(Milliseconds(700));
    // Local time here is an hour ahead of UTC: 09:04:03+02:00 is 07:04:03 UTC, so 08:04:03 local.
    // A trailing Z is not taken as an offset, and the hour stays as written. A year below 1000 is
    // printed without a leading zero.
    const char *const cases[][2] = {
        {"", "2024-12-20 18:49:05"},
        {"2025-03-05 09:04:03", "2025-03-05 09:04:03"},
        {"2025/03/05T09:04:03Z", "2025-03-05 09:04:03"},
        {"2025-03-05T09:04:03.987654Z", "2025-03-05 09:04:03"},
        {"2025-03-05 09:04:03.5+02:00", "2025-03-05 08:04:03"},
        {"2025-03-05 09:04:03.5-05:30", "2025-03-05 15:34:03"},
        {"2025-03-05 09:04:03+02:00", "2025-03-05 08:04:03"},
        {"0987-03-05 09:04:03", "987-03-05 09:04:03"},
    };
    for (const auto &[text, local] : cases) {
        EXPECT_EQ(ToSqlDate(StrToDate(text)), local);
        EXPECT_EQ(StrToDate(text).time().msec(), 0);
    }
    for (const char *text : {"yesterday", "2025-13-05 09:04:03", "2025-03-05 25:04:03"})
        EXPECT_FALSE(StrToDate(text).isValid()) << text;
}

TEST_F(Functions, FilesAreWrittenByKindAndMode)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(StorageFolder::set(folder.path()));
    const auto contents = [&](const char *name) {
        const auto bytes = files::read(folder.filePath(name));
        return bytes ? *bytes : "missing";
    };

    FilePutContents("sub/a", "čaj");
    FilePutContents("sub/a", true, "append");
    // Overwrites from the start and keeps the rest. In UTF-8 "č" takes two bytes, which "12"
    // replaces exactly, leaving "aj" and then the byte 1 appended for true.
    FilePutContents("sub/a", QByteArray("12"), "update");
    // Writes are queued by default, so nothing is on disk until settle has run.
    EXPECT_EQ(contents("sub/a"), "missing");
    settle();
    EXPECT_EQ(contents("sub/a"), "12aj\1");

    const Record request{{"type", "Hello"}};
    // The last argument, false, writes at once, without settle. A record is stored as AMF3 and
    // replaces the earlier contents entirely.
    FilePutContents("sub/a", request, "write", false);
    EXPECT_EQ(contents("sub/a"), amf3::encode(request));

    FilePutContents("sub/a/below-a-file", "lost without a warning", "write", false);
    EXPECT_EQ(contents("sub/a/below-a-file"), "missing");
}

} // namespace
} // namespace qor::test
