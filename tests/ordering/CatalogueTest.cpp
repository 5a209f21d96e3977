/*
 * Checks finding articles by id and by search text. Id lookup is tried on a fixed list and on a
 * catalogue drawn from the register's lists, which must keep up when those are reassigned. The
 * searches run in sequence on one catalogue, because an earlier text must not colour a later
 * result.
 */
#include "ordering/catalogue/Catalogue.h"
#include "shell/sync/RegisterLists.h"
#include "support/Testing.h"

namespace qor::test {

using ordering::Catalogue;

TEST(Catalogue, FindsTheFirstRecordOfAnIdWhetherThatIsANumberOrAText)
{
    // The text "7" stands before the number 7 and so wins, while the null id must match neither 0
    // nor an absent id.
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
    // Other lists, here empty ones, must not be answered with the articles served just before.
    EXPECT_TRUE(Catalogue::of(RegisterLists()).all().empty());
}

TEST(Catalogue, EachLetterOfASearchFindsWhatAFreshSearchWould)
{
    Values articles;
    // The bar codes run from 380 to 384 in list order, so "381" finds Lemonade.
    for (const char *name : {"Lemon cake", "Lemonade", "Melon", "Lemon curd", "Elm tea"})
        articles.push_back(
            Record{{"article_name", name}, {"article_ean", "38" + QString::number(articles.size())}});
    const Catalogue catalogue(articles);
    const auto names = [](const Values &found) {
        QStringList result;
        for (const Value &article : found)
            result.append(article["article_name"].toString());
        return result.join(", ");
    };

    // Narrowing, widening again, a pattern between two plain texts, and a bar code.
    const std::pair<const char *, const char *> typed[] = {
        {"lem", "Lemon cake, Lemonade, Lemon curd"},
        {"lemo", "Lemon cake, Lemonade, Lemon curd"},
        {"lemon c", "Lemon cake, Lemon curd"},
        {"lemon", "Lemon cake, Lemonade, Lemon curd"},
        {"lemon c.*d", "Lemon curd"},
        {"lemon cu", "Lemon curd"},
        {"mel", "Melon"},
        {"381", "Lemonade"},
    };
    // The shared catalogue must agree with a fresh one at each step: going from "lemon c" back to
    // "lemon" has to regain Lemonade.
    for (const auto &[text, found] : typed) {
        EXPECT_EQ(names(catalogue.matching(text)), found) << text;
        EXPECT_EQ(names(catalogue.matching(text)), names(Catalogue(articles).matching(text))) << text;
    }
    EXPECT_EQ(names(catalogue.named("on c")), "Lemon cake, Lemon curd");
    EXPECT_EQ(names(catalogue.named("on")), "Lemon cake, Lemonade, Melon, Lemon curd");
}

} // namespace qor::test
