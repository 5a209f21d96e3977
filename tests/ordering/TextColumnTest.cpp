#include "ordering/catalogue/TextColumn.h"

#include "ordering/search/PlainText.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

using ordering::placeOf;
using ordering::TextColumn;

TEST(PlainText, IsFoundWhereverItStandsAndOnlyThere)
{
    const struct {
        const char16_t *part;
        const char16_t *text;
        qsizetype from;
        qsizetype place;
    } cases[] = {
        {u"lem", u"lem", 0, 0},
        {u"lem", u"le", 0, -1},
        {u"lem", u"xxxxxxxlem", 0, 7}, // its last unit beyond the first eight places
        {u"lem", u"xxxxxxxxxxxxxxxlem", 0, 15}, // past two rounds of eight, in the units left over
        {u"lem", u"lxmxxxxxlem", 0, 8}, // the first and last unit alone do not make a find
        {u"lem", u"lemlem", 1, 3},
        {u"lem", u"lemlem", 4, -1},
        {u"m", u"xxxxxxxxm", 0, 8},
        {u"чај", u"зелени чај", 0, 7},
        {u"", u"lem", 1, 1},
        {u"", u"", 0, 0},
    };
    for (const auto &[part, text, from, place] : cases)
        EXPECT_EQ(placeOf(QStringView(part), QStringView(text), from), place)
            << qPrintable(QString::fromUtf16(text));
}

TEST(TextColumn, FindsTheTextsThatHoldAPartAsEachTextAloneWould)
{
    // Texts of every length from none to 30 over a few units, so that a part stands at every place of the
    // eight compared at once, and across the end of each text.
    const QString units = QString::fromUtf16(u"lemжa0");
    TextColumn column;
    QStringList texts;
    unsigned seed = 7;
    for (int i = 0; i < 400; ++i) {
        QString text;
        for (int length = i % 31; length > 0; --length) {
            seed = seed * 1103515245 + 12345;
            text += units[(seed >> 16) % units.size()];
        }
        texts.append(text);
        column.append(text);
    }

    for (const char16_t *part : {u"l", u"le", u"lem", u"ml", u"aaa", u"lemжa", u"жж", u"e0", u"z", u"lez"}) {
        std::vector<qsizetype> expected;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (texts[i].contains(QStringView(part)))
                expected.push_back(i);
        }
        EXPECT_EQ(column.holding(QStringView(part)), expected) << qPrintable(QString::fromUtf16(part));
    }
    EXPECT_EQ(column.holding(u"").size(), texts.size());
}

} // namespace
} // namespace qor::test
