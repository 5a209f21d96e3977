#include "components/text/Markup.h"

#include "support/Testing.h"

namespace qor::test {

TEST(Markup, KeepsStylesAndBreaksAndNothingThatFetchesOrLinks)
{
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
    EXPECT_EQ(Markup::plain("<b>A & B</b><br>&amp;lt; <3"), "A & B\n&lt; <3");
}

} // namespace qor::test
