/*
 * Checks the cleaning of marked-up text and the soft hyphens put into long words. Both are plain
 * functions from text to text, so each case is an input beside its exact result.
 */
#include "components/text/Markup.h"
#include "components/text/Words.h"

#include "support/Testing.h"

namespace qor::test {

TEST(Markup, KeepsStylesAndBreaksAndNothingThatFetchesOrLinks)
{
    // Removing the inner tag of <im<img>g must not leave a new working tag, so the remains come
    // out escaped. Brackets written as entities stay escaped as well, and a < that opens no known
    // tag is kept as text.
    const std::pair<QString, QString> cases[] = {
        {"<B>2x</B> <em>tea</em><br/><u>hot</u>\nnow", "<b>2x</b> <i>tea</i><br><u>hot</u><br>now"},
        {"Fish & chips &amp; peas &#269; &copy", "Fish &amp; chips &amp; peas č &amp;copy"},
        {"<img src='http://host/x.png'>a<a href=\"file:///x\">b</a>", "ab"},
        {"<b style='background:url(x)'>x</b>", "<b>x</b>"},
        {"<im<img>g src=x>", "&lt;img src=x&gt;"},
        {"&#60;img src=x&#62; &lt;b&gt;", "&lt;img src=x&gt; &lt;b&gt;"},
        {"<3 sugar, <Table 5> <img src=x", "&lt;3 sugar, &lt;Table 5&gt; &lt;img src=x"},
    };
    for (const auto &[html, safe] : cases)
        EXPECT_EQ(Markup::sanitised(html), safe);
    // Entities are decoded once only: &amp;lt; becomes &lt; and not <.
    EXPECT_EQ(Markup::plain("<b>A & B</b><br>&amp;lt; <3"), "A & B\n&lt; <3");
}

TEST(Words, OnlyAWordWiderThanALineMayBreakAndThenNotNextToItsEnds)
{
    const QFont font("Roboto Condensed", 22);
    const QString shy(QChar(0x00AD));
    EXPECT_EQ(Words::breakable("Ham and cheese toast", font, 106), "Ham and cheese toast");
    // The first two and the last two letters stay together, and the short 7 and the double space
    // are untouched.
    EXPECT_EQ(Words::breakable("Najpogostejši  7", font, 40), "Na" + shy + "j" + shy + "p" + shy + "o" + shy
                                                                  + "g" + shy + "o" + shy + "s" + shy + "t"
                                                                  + shy + "e" + shy + "j" + shy + "ši  7");
    EXPECT_EQ(Words::breakable("0,2-litre", font, 10), "0,2-l" + shy + "i" + shy + "t" + shy + "re");
}

} // namespace qor::test
