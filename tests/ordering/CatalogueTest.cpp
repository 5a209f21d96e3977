#include "ordering/catalogue/Catalogue.h"
#include "shell/sync/RegisterLists.h"
#include "support/Testing.h"

namespace qor::test {

using ordering::Catalogue;

TEST(Catalogue, FindsTheFirstRecordOfAnIdWhetherThatIsANumberOrAText)
{
    const Record first{{"article_id", "7"}};
    const Catalogue catalogue({Record{{"article_id", nullptr}}, first, Record{{"article_id", 7}}});

    EXPECT_EQ(catalogue.find(7), Value(first));
    EXPECT_TRUE(catalogue.find(0).isAbsent());
    EXPECT_TRUE(catalogue.find({}).isAbsent());
}

TEST(Catalogue, FollowsASynchronisationAndNeverServesAnotherList)
{
    RegisterLists lists;
    lists.articles.assign({Record{{"article_id", 1}}});
    EXPECT_TRUE(Catalogue::of(lists).find(1).isRecord());

    lists.articles.assign({Record{{"article_id", 2}}});

    EXPECT_TRUE(Catalogue::of(lists).find(1).isAbsent());
    EXPECT_TRUE(Catalogue::of(lists).find(2).isRecord());
    EXPECT_TRUE(Catalogue::of(RegisterLists()).all().empty());
}

} // namespace qor::test
