/*
 * Checks that long plain text and long markup are cut to MostCharacters, with an ellipsis as the
 * last character shown. Expected texts are built from that constant, so the rows still hold if the
 * limit changes.
 */
#include "model/functions/Shown.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

using shown::MostCharacters;

// One character, which takes one place of the limit: a cut text keeps at most MostCharacters - 1
// of its own.
const QString ellipsis(QChar(0x2026));

QString letters(qsizetype count)
{
    return QString(count, u'a');
}

TEST(Shown, CutsALongTextToWhatAScreenShows)
{
    // Four UTF-8 bytes that QString stores as two units, so a cut by units alone could leave half
    // of it behind.
    const QString emoji = QString::fromUtf8("\xf0\x9f\x8d\xba");
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {letters(MostCharacters), letters(MostCharacters)},
        {letters(MostCharacters + 1), letters(MostCharacters - 1) + ellipsis},
        {letters(1'000'000), letters(MostCharacters - 1) + ellipsis},
        // A character of two halves is not split.
        {letters(MostCharacters - 2) + emoji + "b", letters(MostCharacters - 2) + ellipsis},
    };
    for (const auto &[text, shownText] : cases)
        EXPECT_EQ(shown::text(text), shownText) << text.size();
}

// Tags take no place and an entity takes one: "Fish &amp; chips" counts as 12, which leaves
// MostCharacters - 13 letters and the ellipsis. Nothing is added after the cut, so an open tag
// stays open.
TEST(Shown, CutsMarkupBetweenItsTagsAndEntities)
{
    // Already fills the limit, so one more counted character in front forces a cut.
    const QString tail = letters(MostCharacters);
    const std::pair<QString, QString> cases[] = {
        {"<b>" + letters(MostCharacters) + "</b>\n<i>x</i>", "<b>" + letters(MostCharacters - 1) + ellipsis},
        {"<b>" + letters(MostCharacters - 2) + "</b><br><i>xyz</i>",
         "<b>" + letters(MostCharacters - 2) + "</b><br><i>x" + ellipsis},
        {"<b>Fish &amp; chips</b>" + tail,
         "<b>Fish &amp; chips</b>" + letters(MostCharacters - 13) + ellipsis},
        {"<b>" + letters(MostCharacters) + "</b>", "<b>" + letters(MostCharacters) + "</b>"},
        // What only looks like a tag or an entity counts as the characters that it is.
        {"<" + tail, "<" + letters(MostCharacters - 2) + ellipsis},
        {"&" + tail, "&" + letters(MostCharacters - 2) + ellipsis},
    };
    for (const auto &[html, shownHtml] : cases)
        EXPECT_EQ(shown::markup(html), shownHtml) << html.left(30).toStdString();
}

} // namespace
} // namespace qor::test
