/*
 * Checks that search patterns follow ECMAScript, that broken or oversized ones match nothing, and
 * that costly ones come to an end over 10,000 articles. The first two tests ask SearchPattern
 * directly, while the last goes mostly through Catalogue::matching().
 */
#include "ordering/search/SearchPattern.h"

#include "ordering/catalogue/Catalogue.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

using ordering::SearchPattern;

TEST(SearchPatterns, MeanWhatTheyMeanInECMAScript)
{
    // A pattern may match anywhere in the text. A reference to a group that has not matched yet
    // stands for nothing: in "aba", \2 is empty, the groups take a and b, and \1 then needs the
    // last a.
    const struct {
        const char *pattern;
        const char *found;
        const char *missed;
    } cases[] = {
        {"ČAJ", "zeleni čaj", "caj"},
        {"a.c", "xabc", "a\nc"},
        {"^tea$", "tea", "tea\n"},
        {"beer|wine", "red wine", "water"},
        {"^a{2,3}b", "aaab", "aaaab"},
        {"^a{2,99999}?b", "aaab", "ab"},
        {"a{,2}]", "a{,2}]", "aa]"},
        {"\\b0\\.\\d+\\s?l", "cola 0.33 l", "cola 10.33 l"},
        {"\\D", "7", "d"}, // The text is put into lower case first.
        {"[^a-c\\d-]x", "dx", "-x bx 1x"},
        {"[[:alpha:]]", "a]", "a"},
        {"a[]|b[^]", "b\n", "a]b"},
        {"\\x41|\\u010d|\\e\\z\\101", "ezA", "x41"},
        {"(.)\\1", "coffee", "tea"},
        {"\\2(a)(b)\\1", "aba", "abb"},
        {"(?<x>[ef])\\k<x>", "beer", "chef"},
        {"^(?=.*ice)(?!.*tea)", "coffee, iced", "iced tea"},
        {"(?<=red\\s+)wine(?<!e wine)", "red  wine", "white wine"},
        {"^(a*|b)*c", "abac", "abad"},
    };
    for (const auto &[text, found, missed] : cases) {
        // One object serves both texts, so the first match must leave nothing behind that changes
        // the second.
        SearchPattern pattern(text);
        EXPECT_TRUE(pattern.matches(QString(found))) << text;
        EXPECT_FALSE(pattern.matches(QString(missed))) << text;
    }
}

TEST(SearchPatterns, AnInvalidOrAbsurdOneMatchesNothing)
{
    const QStringList patterns = {"(",
                                  "a)",
                                  "[a",
                                  "*a",
                                  "a++",
                                  "a\\",
                                  "[z-a]",
                                  "a{3,1}",
                                  "(?i)a",
                                  "^*",
                                  "{1}",
                                  "((a{150}){150}){150}|a",
                                  QString(100'000, u'(')};
    // The text holds both a run of a's and the pattern itself, so a pattern read literally, or
    // only in part, would be found. The nested repeats ask for 150 * 150 * 150 = 3,375,000 a's,
    // and their plain "a" branch must not match either.
    for (const QString &pattern : patterns)
        EXPECT_FALSE(SearchPattern(pattern).matches(QString("aaa " + pattern)))
            << pattern.left(30).toStdString();
}

TEST(SearchPatterns, NoneHoldsUpALargeCatalogue)
{
    // The closing "!" makes (a+)+$ fail only after the run of a's, which can be split into groups
    // in 2^39 ways.
    Values articles(10'000,
                    Record{{"article_name", QString(40, u'a') + "!"}, {"article_ean", "3830000007010"}});
    const ordering::Catalogue catalogue(articles);

    // Unbounded backtracking would not end on any of these.
    for (const char *pattern :
         {"(a+)+$", "(a*)*(a*)*\\1\\2b", "(?=(a|a)*b)", "(.*){30}x", "((((a?)*)*)*)*\\4b"})
        EXPECT_TRUE(catalogue.matching(pattern).empty()) << pattern;
    // Giving up on the costly branch must not lose the other one, which matches at the very end.
    EXPECT_TRUE(SearchPattern("(a+)+$|!").matches(QString(40, u'a') + "!"));

    // The 7010$ branch can match only the article_ean, so the search must cover that field besides
    // the name.
    for (const char *sensible : {".*a.*!", "beer|wine|cola|7010$"})
        EXPECT_EQ(catalogue.matching(sensible).size(), articles.size()) << sensible;
}

} // namespace
} // namespace qor::test
