#include "model/order/LineHtml.h"

#include "model/order/Article.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

using AppFunctions::OrderHTMLTextForPOS;

TEST(LineMarkup, CanonicalFormOrdersThePiecesAndDropsTheRest)
{
    const QString name = "<b>Pool<br><u>min:30</u></b>";
    const QString modifier = "\n<b id='modif'>& large</b>";
    const QString comment = "\n<i>no ice </i>";
    const QString free = "\n<b id='free_addon'>+ lemon</b>";
    const QString paid = "\n<b id='paid_addon'>+ rum</b>";
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {name + paid + comment + free + modifier, name + modifier + comment + free + paid},
        {comment + name + comment, name + comment + comment},
        {modifier.mid(1) + paid, paid},
        {name + " loose\n<u>underlined</u>\n<b id=\"modif\">& x</b>\n<i>open\n</i>", name},
        {"<b>open\n" + name + "<b>second</b>", name},
    };
    for (const auto &[html, canonical] : cases) {
        EXPECT_EQ(OrderHTMLTextForPOS(html), canonical);
        EXPECT_EQ(OrderHTMLTextForPOS(canonical), canonical);
    }
}

TEST(LineMarkup, RebuildEscapesEveryNameAndCommentAndIsCanonical)
{
    const Article line{
        .article_name = "Gin & tonic",
        .comment = " <5 min \n \n</i>&amp;\n",
        .modificator_name = "<large>",
        .free_addons = {Record{{"article_name", "salt & lime"}}},
        .paid_addons = {Record{{"article_name", "</b>"}}, Record{{"article_name", "\"rum\""}}},
    };
    const QString html = LineHtml::rebuild(line);

    EXPECT_EQ(html, "<b>Gin &amp; tonic</b>"
                    "\n<b id='modif'>& &lt;large&gt;</b>"
                    "\n<i>&lt;5 min </i>\n<i>&lt;/i&gt;&amp;amp; </i>"
                    "\n<b id='free_addon'>+ salt &amp; lime</b>"
                    "\n<b id='paid_addon'>+ &lt;/b&gt;</b>\n<b id='paid_addon'>+ \"rum\"</b>");
    EXPECT_EQ(OrderHTMLTextForPOS(html), html);
}

TEST(LineMarkup, EachEditorCutsTheCommentItsOwnWay)
{
    const Article line{.article_name = "Tea", .comment = "salt, pepper\n <5\n\n"};
    EXPECT_EQ(LineHtml::rebuild(line, LineHtml::CommentPieces::TrimmedLines),
              "<b>Tea</b>\n<i>salt, pepper </i>\n<i>&lt;5 </i>");
    EXPECT_EQ(LineHtml::rebuild(line, LineHtml::CommentPieces::LabelParts),
              "<b>Tea</b>\n<i>salt </i>\n<i>pepper </i>\n<i> &lt;5 </i>");
}

TEST(LineMarkup, RebuildKeepsTheRegistersMarkupInAClosedTimeBilledLine)
{
    const Article line{.article_name = "Pool",
                       .invoice_article_status = 2,
                       .comment = "<u>min:30, 2 cues</u>\n<5 min, later\n",
                       .article_type = ArticleType::TimeBilled};
    EXPECT_EQ(LineHtml::rebuild(line, LineHtml::CommentPieces::TrimmedLines),
              "<b>Pool</b>\n<i><u>min:30, 2 cues</u> </i>\n<i>&lt;5 min, later </i>");
    EXPECT_EQ(LineHtml::rebuild(line, LineHtml::CommentPieces::LabelParts),
              "<b>Pool</b>\n<i><u>min:30, 2 cues</u> </i>\n<i>&lt;5 min </i>\n<i>later </i>");
}

} // namespace
} // namespace qor::test
