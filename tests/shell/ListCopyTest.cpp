#include "shell/sync/ListCopy.h"
#include "fixtures/Sandbox.h"
#include "platform/files/Compression.h"
#include "support/Testing.h"

#include <QSet>

namespace qor::test {
namespace {

// An array that two records share comes back as an equal array in each.
TEST(ListCopy, GivesBackManyPiecesOfRecordsAsTheyWere)
{
    const Array shared{"shared"};
    Values records;
    for (int id = 1; id <= 20'000; ++id) {
        records.push_back(Record{{"customer_id", id},
                                 {"customer_name", QString("Customer %1").arg(id)},
                                 {"customer_post", "Ljubljana"}});
    }
    records.push_back(Record{{"tags", shared}});
    records.push_back(Record{{"tags", shared}});
    const QString before = describe(Array(records));

    const ListCopy copy(records);
    const Values back = copy.records();
    EXPECT_EQ(describe(Array(back)), before);
    EXPECT_EQ(describe(Array(ListCopy(Values()).records())), "[]");
}

// A text that recurs is written once and referred to, and comes back however often it recurs, beyond what a
// reply's references may unfold to.
TEST(ListCopy, GivesBackATextThatRecursWhateverItsLength)
{
    const QString note(1 << 20, u'n');
    Values records;
    for (int id = 1; id <= 40; ++id)
        records.push_back(Record{{"id", id}, {"note", note}, {"tags", Array{note}}});

    const Values back = ListCopy(records).records();
    ASSERT_EQ(back.size(), 40);
    for (const Value &record : back) {
        EXPECT_EQ(record["note"], note);
        EXPECT_EQ(record["tags"].items().at(0), note);
    }
    EXPECT_EQ(back.back()["id"], 40);
}

// Found in review: once the copy's table of texts was full, a text that recurred after that was written out
// at each use, and the list came back holding it many times over, more than the list that was held.
TEST(ListCopy, AllThatShareATextShareItAgainAfterManyOthers)
{
    struct Case {
        const char *what;
        int distinct;
        QString shared;
        int fields;
    };
    const Case cases[] = {
        {"a long text in one field", 70'000, QString(300, u'l'), 1},
        {"a short text in many fields", 66'000, "kratek", 20},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        Values records;
        for (int i = 0; i < each.distinct; ++i)
            records.push_back(Record{{"name", QString("Customer %1").arg(i)}});
        for (int i = 0; i < 2'000; ++i) {
            Record record;
            for (int field = 0; field < each.fields; ++field)
                record.set(QString("f%1").arg(field), each.shared);
            records.push_back(record);
        }
        const Values back = ListCopy(records).records();
        ASSERT_EQ(back.size(), each.distinct + 2'000);
        EXPECT_EQ(back.at(1)["name"], "Customer 1");
        QSet<const QChar *> buffers;
        for (auto record = back.begin() + each.distinct; record != back.end(); ++record) {
            for (const Value &text : record->asRecord().values())
                buffers.insert(text.toString().constData());
        }
        EXPECT_EQ(buffers.size(), 1);
        EXPECT_EQ(back.back()["f0"], each.shared);
    }
}

class DamagedListCopy : public testing::Test, public Sandbox {};

// Nothing that the terminal writes should fail to read back, but should a copy be damaged, the list is left
// empty rather than partly filled, and the log says why.
TEST_F(DamagedListCopy, GivesBackNoRecordsAndLogsWhy)
{
    using Damage = std::function<void(std::vector<QByteArray> &)>;
    const std::pair<Damage, const char *> cases[] = {
        {[](std::vector<QByteArray> &pieces) { pieces[1].chop(20); }, "a piece cannot be uncompressed"},
        {[](std::vector<QByteArray> &pieces) { pieces.pop_back(); }, "it ends too early"},
        {[](std::vector<QByteArray> &pieces) { pieces[1] = zlib::compress("\x12"); }, "unknown type marker"},
    };
    for (const auto &[damage, why] : cases) {
        SCOPED_TRACE(why);
        Values records;
        for (int id = 1; id <= 20'000; ++id)
            records.push_back(Record{{"customer_id", id}, {"customer_name", QString("Customer %1").arg(id)}});
        ListCopy copy(std::move(records));
        ASSERT_GT(copy.pieces().size(), 2);
        damage(copy.pieces());

        EXPECT_TRUE(copy.records().empty());
        EXPECT_TRUE(
            log().contains("ERROR: The copy of a list kept while its reply arrived cannot be read, and the "
                           "list is left empty: "
                           + QString(why)))
            << qPrintable(log());
    }
}

} // namespace
} // namespace qor::test
