#include "shell/sync/ListCopy.h"
#include "support/Testing.h"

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

} // namespace
} // namespace qor::test
