#include "shell/sync/ListCopy.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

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
    EXPECT_EQ(back.at(20'000)["tags"], back.at(20'001)["tags"]);
    EXPECT_EQ(describe(Array(ListCopy(Values()).records())), "[]");
}

} // namespace
} // namespace qor::test
