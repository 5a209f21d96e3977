#include "platform/amf3/Decoder.h"
#include "platform/value/Cycles.h"
#include "support/Testing.h"

#include <QRandomGenerator>

#include <cmath>

namespace qor::test {
namespace {

using State = amf3::Decoder::State;

struct Sample {
    QByteArray hex;
    Value value;

    QByteArray bytes() const { return QByteArray::fromHex(hex); }
};

Array withMember(Array array, const QString &name, const Value &value)
{
    array.members().set(name, value);
    return array;
}

/// Bytes as another encoder wrote them, in the forms that ours chooses too.
std::vector<Sample> writtenForms()
{
    const Record addon{{"article_id", 50}};
    const List one{1};
    const List places{Record{{"place_id", 1}, {"place_name", "Vrt"}},
                      Record{{"place_id", 2}, {"place_name", "Vrt"}}};
    return {
        {"00", Value()},
        {"01", nullptr},
        {"02", false},
        {"03", true},
        {"0400", 0},
        {"047f", 127},
        {"048100", 128},
        {"04ff7f", 16383},
        {"04818000", 16384},
        {"04ffff7f", 2097151},
        {"0480c08000", 2097152},
        {"04bfffffff", 268435455},
        {"0541b0000000000000", 268435456},
        {"04ffffffff", -1},
        {"04c0808000", -268435456},
        {"05c1b0000001000000", -268435457},
        {"0541efe00000000000", 4278190080.0},
        {"054029000000000000", 12.5},
        {"053fd3333333333334", 0.1 + 0.2},
        {"0601", ""},
        {"0631c5a1c491c48dc487c5be20d09ad0a0d090d08820f09f8dba", "šđčćž КРАЈ 🍺"},
        {"0909010607696365060106000601", Array{"ice", "", "ice", ""}},
        {"080142793e566e0e8000", Date{1734720545000}},
        {"0c0989504e47", QByteArray("\x89PNG")},
        {"0905036b06037601060361060362", withMember(Array{"a", "b"}, "k", "v")},
        {"0905010a0b010b6164646f6e0a011561727469636c655f6964043201010a01000a0401",
         Array{Record{{"addon", addon}}, Record{{"addon", addon}}}},
        {"0a0b010949554944060b6465762d310974797065061153657474696e677309646174610101",
         Record{{"IUID", "dev-1"}, {"type", "Settings"}, {"data", nullptr}}},
        {"0a0743666c65782e6d6573736167696e672e696f2e4172726179436f6c6c656374696f6e090101", List()},
        {"0a0b010974797065060d506c6163657309646174610a010f7061796c6f61640a0743666c65782e6d6573736167696e672e6"
         "96f2e4172726179436f6c6c656374696f6e0905010a0111706c6163655f6964040115706c6163655f6e616d650607567274"
         "010a010a04020c060e010101",
         Record{{"type", "Places"}, {"data", Record{{"payload", places}}}}},
        {"0909010a0743666c65782e6d6573736167696e672e696f2e4172726179436f6c6c656374696f6e09030104010a0b0115617"
         "27469636c655f69640432010a020a06",
         Array{one, addon, one, addon}},
    };
}

/// Forms that are only ever read.
std::vector<Sample> readForms()
{
    const Array shared{1};
    return {
        {"0905010a2307526f77056964096e616d6504010603410a010402060342",
         Array{Record{{"id", 1}, {"name", "A"}}, Record{{"id", 2}, {"name", "B"}}}},
        {"0a1b01 0361 0401 0362 0402 01", Record{{"a", 1}, {"b", 2}}}, // sealed and dynamic at once
        {"0a070358 09030104 07", List{7}}, // any class that wraps an array
        {"090501 0903010401 0a070358 0902", Array{shared, List{1}}}, // the array by reference
        {"0d0500 00000001 ffffffff", Array{1, -1}},
        {"0e0301 ffffffff", Array{4294967295.0}},
        {"0f0300 4029000000000000", Array{12.5}},
        {"100500 032a 0600 01", Array{"*", nullptr}},
        {"110700 06036b 0401 0405 03 0a0301 02", Record{{"k", 1}, {"5", true}, {"#2", false}}},
        {"090701 0b093c612f3e 07093c622f3e 0b02", Array{"<a/>", "<b/>", "<a/>"}},
        {"090501 08010000000000000000 0802", Array{Date{0}, Date{0}}},
    };
}

std::vector<Sample> allForms()
{
    std::vector<Sample> forms = writtenForms();
    std::ranges::copy(readForms(), std::back_inserter(forms));
    return forms;
}

Value decoded(const QByteArray &bytes)
{
    return amf3::decode(bytes).value_or("not decoded");
}

TEST(Amf3, WritesTheBytesOfAnotherEncoder)
{
    for (const Sample &sample : writtenForms())
        EXPECT_EQ(amf3::encode(sample.value).toHex(), sample.hex) << describe(sample.value).toStdString();
}

// Two values that are written alike have the same contents and share the same parts.
TEST(Amf3, ReadsEveryFormHoweverItIsCut)
{
    for (const Sample &sample : allForms()) {
        SCOPED_TRACE(sample.hex.toStdString());
        const QByteArray bytes = sample.bytes();
        for (qsizetype size = 1; size <= bytes.size(); ++size) {
            amf3::Decoder decoder;
            for (qsizetype at = 0; at < bytes.size(); at += size) {
                ASSERT_EQ(decoder.state(), State::Incomplete);
                decoder.feed(bytes.mid(at, size));
            }
            ASSERT_EQ(decoder.state(), State::Complete);
            ASSERT_EQ(amf3::encode(decoder.take()).toHex(), amf3::encode(sample.value).toHex());
        }
    }
}

TEST(Amf3, ReferencesStayRightWhenAllKindsMeetInOneValue)
{
    Array all;
    for (const Sample &sample : allForms())
        all.append(sample.value);
    const QString longText(300, u'č');
    const Record last{{"a", longText}, {"b", QString(300, u'č')}, {"c", longText}, {"d", QString(u'\ufeff')}};
    const Array source{all, last, last, all.at(all.size() - 1)};

    const Value copy = decoded(amf3::encode(source));
    EXPECT_EQ(describe(copy), describe(source));
    EXPECT_EQ(copy.asArray().at(1), copy.asArray().at(2));
    EXPECT_TRUE(std::signbit(decoded(amf3::encode(-0.0)).toNumber()));
}

TEST(Amf3, WritesAFilteredListWholeAndLeavesOutANamelessField)
{
    List list{2, 1};
    list.setFilter([](const Value &item) { return item == 1; });
    EXPECT_EQ(describe(decoded(amf3::encode(Record{{"", 0}, {"list", list}}))), "{list: list[2, 1]}");
}

TEST(Amf3, LikeRecordsShareTheirKeysAndReferencedTexts)
{
    // The second record spells its names out again instead of referring to them.
    const Array rows =
        decoded(QByteArray::fromHex("090501 0a0b01 0361 060378 01 0a0b01 0361 0602 01")).asArray();
    Record first = rows.at(0).asRecord();
    const Record second = rows.at(1).asRecord();
    EXPECT_EQ(first.sharedKeys(), second.sharedKeys());
    EXPECT_EQ(first["a"].toString().constData(), second["a"].toString().constData());

    first.set("b", 1);
    EXPECT_EQ(describe(rows), R"([{a: "x", b: 1}, {a: "x"}])");
}

// Written item by item, as a list's copy is: many texts, some of them recurring, and records that
// recur, each let go of as it is written.
TEST(Amf3, AnArrayWrittenItemByItemReadsBackAsItWas)
{
    Values items;
    std::vector<std::weak_ptr<const void>> records;
    {
        const Record plain{{"name", "Ana"}};
        const Record holder{{"plain", plain}, {"tags", Array{"a"}}, {"again", plain}};
        items = {plain, holder};
        for (int i = 0; i < 70'000; ++i)
            items.push_back(QString::number(i));
        items.insert(items.end(), {"0", "69999", plain, holder, Record{{"name", "Ana"}, {"n", 1}}});
        for (const Value &item : items) {
            if (item.isRecord())
                records.push_back(item.asRecord().weak());
        }
    }
    const QString before = describe(Array(items));

    amf3::ArrayWriter writer(std::ssize(items));
    QByteArray bytes;
    for (Value &item : items) {
        writer.write(std::exchange(item, Value()));
        if (writer.untaken() > 1000)
            bytes += writer.takeBytes();
    }
    EXPECT_TRUE(std::ranges::all_of(records, &std::weak_ptr<const void>::expired))
        << "the writer holds no record that it has written";
    bytes += writer.takeBytes();
    EXPECT_EQ(writer.untaken(), 0);

    const Array copy = decoded(bytes).asArray();
    EXPECT_EQ(describe(copy), before);
    EXPECT_NE(copy.at(70'005), copy.at(1)) << "each item is a copy of its own";
    EXPECT_EQ(copy.at(1)["plain"], copy.at(1)["again"]) << "within an item, what recurs is one value";
}

// The values that come before a long list stay where they were when it takes its own.
TEST(Amf3, ALongListAfterOtherValuesLeavesThemInOrder)
{
    const Value source = Array{1, "a", Array(Values(10'000, 2)), Record{{"b", List(Values(5'000, 3))}}, 4};
    const QByteArray bytes = amf3::encode(source);
    EXPECT_TRUE(amf3::encode(decoded(bytes)) == bytes);
}

TEST(Amf3, ACycleIsCutUnlessItIsAskedFor)
{
    const QByteArray loop = QByteArray::fromHex("0a0b01096e616d6506096c6f6f700973656c660a0001");
    amf3::Decoder decoder;
    decoder.feed(loop);
    EXPECT_TRUE(decoder.sawCycle());
    EXPECT_EQ(describe(decoder.take()), R"({name: "loop", self: null})");

    const Value kept = amf3::decode(loop, amf3::Cycles::Keep).value();
    EXPECT_EQ(kept["self"], kept);
    EXPECT_EQ(amf3::encode(kept), loop);
    breakCycles(kept);
}

TEST(Amf3, TellsMalformedFromIncomplete)
{
    const std::pair<QByteArray, State> cases[] = {
        {"12", State::Malformed}, // no such marker
        {"0600", State::Malformed}, // string reference
        {"090301 0902", State::Malformed}, // object reference
        {"0a01", State::Malformed}, // traits reference
        {"0a070358 0401", State::Malformed}, // externalizable, but no array
        {QByteArray("090301").repeated(100'000), State::Malformed},
        {"0a0b01 a001" + QByteArray("61").repeated(2048), State::Malformed}, // an endless name
        // Lengths of 268 million, with nothing behind them.
        {"06ffffffff", State::Incomplete},
        {"0cffffffff", State::Incomplete},
        {"09ffffffff01", State::Incomplete},
        {"0afffffff301", State::Incomplete},
        {"0fffffffff00", State::Incomplete},
        {"10ffffffff0001", State::Incomplete},
        {"11ffffffff00", State::Incomplete},
        {"", State::Incomplete},
    };
    for (const auto &[hex, state] : cases) {
        SCOPED_TRACE(hex.left(20).toStdString());
        amf3::Decoder decoder;
        EXPECT_EQ(decoder.feed(QByteArray::fromHex(hex)), state);
        EXPECT_EQ(decoder.error().isEmpty(), state == State::Incomplete);
        EXPECT_TRUE(decoder.take().isAbsent());
        EXPECT_FALSE(amf3::decode(QByteArray::fromHex(hex)));
    }
}

/// An XML text of a million characters or more, referenced so many times after it.
QByteArray referencedXml(quint32 length, int references)
{
    const quint32 header = length << 1 | 1; // Four bytes: three of seven bits and one of eight.
    QByteArray bytes = "\x09" + QByteArray(1, char((references + 1) << 1 | 1)) + "\x01\x0b";
    for (const int shift : {22, 15, 8})
        bytes += char(0x80 | (header >> shift & 0x7f));
    bytes += char(header & 0xff) + QByteArray(length, 'x');
    return bytes + QByteArray("\x0b\x02").repeated(references);
}

TEST(Amf3, AFewBytesCannotClaimEndlessMemory)
{
    // References may repeat up to 32 Mi characters of text beyond what came as bytes.
    constexpr qsizetype mebi = 1 << 20;
    const QString text(mebi, u'x');
    const Record named{{"name", QString(1000, u'n')}};
    const Array named200(Values(200, named));
    Array nested(Values(100, 1));
    for (int level = 0; level < 3; ++level)
        nested = Array(Values(100, nested));
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *error;
    };
    const Case cases[] = {
        {"8,000 lists, each wrapping the same array of 8,000 nulls",
         QByteArray::fromHex("09fd0501 09fd0101" + QByteArray("01").repeated(8000) + "0a0703580902"
                             + QByteArray("0a010902").repeated(8000)),
         "too many values"},
        // Found by fuzzing: a reference to a list left out the list's own copy of its items.
        {"a list of 8,000 nulls and 600 references to it",
         amf3::encode(Array(Values(601, List(Values(8000, nullptr))))), "too many values"},
        {"a list of 8,000 nulls and 400 references to it",
         amf3::encode(Array(Values(401, List(Values(8000, nullptr))))), ""},
        {"a text and 32 references to it", amf3::encode(Array(Values(33, text))), ""},
        {"a text and 33 references to it", amf3::encode(Array(Values(34, text))), "too much text"},
        {"200 references to an array of 200 references to a record",
         amf3::encode(Array(Values(200, named200))), "too much text"},
        {"a record, then 160 references to it", amf3::encode(Array(Values(160, named200))), ""},
        // Found by fuzzing: anything that walks such a value, as a log line does, would never finish.
        {"arrays that each hold a hundred references to the one before", amf3::encode(nested),
         "too many values"},
        {"an XML text and 33 references to it", referencedXml(mebi, 33), "too much text"},
        {"an XML text and 32 references to it", referencedXml(mebi, 32), ""},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_LT(each.bytes.size(), 2 * mebi);
        amf3::Decoder decoder;
        EXPECT_EQ(decoder.feed(each.bytes), *each.error ? State::Malformed : State::Complete);
        EXPECT_EQ(decoder.error(), each.error);
    }

    // Text that came as bytes, as distinct names do, only the length of a reply limits.
    Values distinct;
    for (int i = 0; i < 40; ++i)
        distinct.emplace_back(QString(mebi, QChar(u'a' + i)));
    EXPECT_TRUE(amf3::decode(amf3::encode(Array(std::move(distinct)))));
}

/// Arrays that each hold the one before, as items of one array, and after them a record that holds the last:
/// written, no container is more than three deep, but the record unfolds `chain` + 2 levels deep.
QByteArray chainedByReferences(int chain)
{
    Values links{Array()};
    for (int i = 1; i < chain; ++i)
        links.emplace_back(Array{links.back()});
    links.emplace_back(Record{{"deep", links.back()}});
    return amf3::encode(Array(std::move(links)));
}

// Found in review: whatever was taken must be written and read again, and writing unfolds the references.
TEST(Amf3, NestingCountsAsReferencesUnfoldIt)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        State state;
    };
    const Case cases[] = {
        {"a record 301 deep by references", chainedByReferences(301), State::Malformed},
        {"a record as deep as may be", chainedByReferences(254), State::Complete},
        {"a record one deeper", chainedByReferences(255), State::Malformed},
        {"a vector one deeper than may be",
         QByteArray::fromHex(QByteArray("090301").repeated(256) + "0d0100"), State::Malformed},
        {"a vector as deep as may be", QByteArray::fromHex(QByteArray("090301").repeated(255) + "0d0100"),
         State::Complete},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        for (const amf3::Cycles cycles : {amf3::Cycles::Cut, amf3::Cycles::Keep}) {
            amf3::Decoder decoder(cycles);
            EXPECT_EQ(decoder.feed(each.bytes), each.state);
            EXPECT_EQ(decoder.error(), each.state == State::Malformed ? "nested too deeply" : "");
            if (each.state == State::Complete) {
                EXPECT_TRUE(amf3::decode(amf3::encode(decoder.take())));
            }
        }
    }
}

/// A dictionary whose one key is an array A = [B], where B holds `count` references back to A, and whose
/// value is an array of `count` references to B. The key has no place in the value, so its encoding writes
/// B first, and the references back to A then come after A has closed.
QByteArray keyThatHidesACycle(quint32 count)
{
    const auto length = [](quint32 items) {
        const quint32 header = items << 1 | 1;
        const char bytes[] = {char(0x80 | header >> 14), char(0x80 | (header >> 7 & 0x7f)),
                              char(header & 0x7f)};
        return QByteArray(bytes, sizeof(bytes));
    };
    return QByteArray::fromHex("110300 090301 09") + length(count) + "\x01"
           + QByteArray("\x09\x02").repeated(count) + "\x09" + length(count) + "\x01"
           + QByteArray("\x09\x04").repeated(count);
}

// Found by fuzzing: a reference to a container that was still open counted as one value, and one to the same
// container closed as all inside it, so that the same value could count once within the limit and, written
// again, beyond it. Counting the first kind as all that the container holds once it closed did not mend it:
// the list of payment methods found later still counted differently written again.
TEST(Amf3, WhatItTakesItTakesAgainOnceWrittenAgain)
{
    const QByteArray found =
        qUncompress(QByteArray::fromBase64("AAANgXja42J3TstJrdDLTS0uTkzPzEvXy8zXcywqSqx0zs/"
                                           "JSU0uyczP4+Rm5OJmVC5IrMxNzSuJz00tychPic9MYeN0TizOkIeJl1QW"
                                           "pAJFWRg58xJzU9lYGLlYmbgYOScwMgJJbhCPhREoygGRAbJZHe//////"
                                           "AAMDB5tsQE5iSV6iQnZiUUlmciJYATMbCwsHG7+hnpGxiY4p"
                                           "WIiFDahd3QAIdMFIwcDACowYWZ0fMIABFw8dIAsP1ygchcMIAjPpaCiMwlE4CocwR"
                                           "G5ScIFbDKmgRgS8cQASYv3/8Mzn1tcnFoDaEnyg"
                                           "tkkTI6L5MMoYZYwy4Awe5v+j4UBTBgBAECoy"));
    ASSERT_EQ(found.size(), 3'457);
    // Found by fuzzing too: what a dictionary leaves out, holding itself, stayed in memory for good. Each of
    // these is taken, and taken again once written without what was left out.
    const QByteArray leftOut[] = {
        QByteArray::fromHex("110300 09030109 02 01"), // {[itself]: null}
        QByteArray::fromHex("110500 060361 09030109 02 0600 01"), // {a: [itself], a: null}
        QByteArray::fromHex(
            "110500 09030109 02 01 0a0b01 0361 0a04 01 0600"), // {[itself]: null, {a: itself}: "a"}
    };
    for (const QByteArray &bytes :
         {keyThatHidesACycle(50), keyThatHidesACycle(2'000), found, leftOut[0], leftOut[1], leftOut[2]}) {
        SCOPED_TRACE(bytes.size());
        amf3::Decoder decoder(amf3::Cycles::Keep);
        if (decoder.feed(bytes) != State::Complete) {
            EXPECT_EQ(decoder.error(), "too many values");
            continue;
        }
        const Value value = decoder.take();
        const QByteArray again = amf3::encode(value);
        EXPECT_EQ(decoder.feed(again), State::Complete) << decoder.error().toStdString();
        breakCycles(decoder.take());
        breakCycles(value);
    }
}

// What a dictionary leaves out is let go of, but a cycle that the value holds is kept whole.
TEST(Amf3, AKeptCycleStaysWhereTheValueHoldsIt)
{
    const struct {
        const char *hex;
        const char *field;
    } cases[] = {
        {"110300 09030109 02 0902", "#0"}, // {[itself]: the same array}
        {"110500 060361 01 0600 09030109 02", "a"}, // {a: null, a: [itself]}
    };
    for (const auto &[hex, field] : cases) {
        SCOPED_TRACE(hex);
        const Value value = amf3::decode(QByteArray::fromHex(hex), amf3::Cycles::Keep).value();
        const Value &array = value[field];
        ASSERT_TRUE(array.isArray());
        EXPECT_EQ(array.items().at(0), array);
        breakCycles(value);
    }
}

TEST(Amf3, DropsWhatFollowsAValueAndStartsAfresh)
{
    amf3::Decoder decoder;
    EXPECT_EQ(decoder.feed(QByteArray::fromHex("0603")), State::Incomplete);
    EXPECT_EQ(decoder.feed(QByteArray::fromHex("61 0401")), State::Complete);
    EXPECT_EQ(decoder.feed(QByteArray::fromHex("0401")), State::Complete);
    EXPECT_EQ(decoder.bytesBehind(), 4) << "what is behind the value is counted";
    EXPECT_EQ(decoder.take(), "a");
    EXPECT_EQ(decoder.feed(QByteArray::fromHex("0600")), State::Malformed) << "the old strings are gone";
    EXPECT_EQ(decoder.bytesFed(), 2);
}

// Starting again, or copying what has come, at each of these pieces would never finish.
TEST(Amf3, ALargeValueMayComeInTinyPieces)
{
    const QByteArray bytes = amf3::encode(Array{Array(Values(500'000, 1)), QString(16'000'000, u'x')});
    amf3::Decoder decoder;
    for (qsizetype at = 0; at < bytes.size(); at += 8)
        decoder.feed(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(8, bytes.size() - at)));
    EXPECT_TRUE(amf3::encode(decoder.take()) == bytes);
}

TEST(Amf3, DamagedBytesReadTheSameWholeAndByteByByte)
{
    QRandomGenerator random(1);
    for (const Sample &sample : allForms()) {
        for (int round = 0; round < 200; ++round) {
            QByteArray bytes = sample.bytes();
            bytes[random.bounded(bytes.size())] = static_cast<char>(random.bounded(round % 2 ? 256 : 18));

            amf3::Decoder whole(amf3::Cycles::Keep);
            amf3::Decoder pieces(amf3::Cycles::Keep);
            for (const char &byte : bytes)
                pieces.feed({&byte, 1});
            ASSERT_EQ(whole.feed(bytes), pieces.state()) << bytes.toHex().toStdString();
            const Array both{whole.take(), pieces.take()};
            ASSERT_EQ(amf3::encode(both.at(0)), amf3::encode(both.at(1)));
            breakCycles(both);
        }
    }
}

} // namespace
} // namespace qor::test
