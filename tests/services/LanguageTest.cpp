/*
 * Tests how language XML becomes a table of texts and how the running application changes from one
 * language to another. The table tests parse short snippets directly. The others work with
 * language files and depend on settle: a switch stores the new id at once, but its texts arrive
 * only when the waiting work has run.
 */
#include "services/ServicesTest.h"
#include "services/language/Lang.h"
#include "services/language/LanguageTable.h"
#include "services/language/SwitchLanguage.h"
#include "services/store/AppMobileMaster.h"
#include "support/Warnings.h"

namespace qor::test {
namespace {

using Language = ServicesTest;

TEST(LanguageTable, WritesEveryKeyOfEveryItem)
{
    // Child elements that are absent are expected as empty texts. A later block replaces an
    // earlier text of the same id, so a is "3" and not "1". An input's text also fills its prompt,
    // a misc takes its own text and CDATA but not that of nested elements, and a grid has one
    // entry for each column in every list, even for an empty column.
    const struct {
        const char *xml;
        const char *section;
        const char *texts;
    } cases[] = {
        {R"(<alerts><alert id="a"><title>T</title><text>x &amp; y </text></alert></alerts>)", "alerts",
         R"({a.cancelLabel: "", a.okLabel: "", a.prompt: "", a.text: "x & y ", a.title: "T"})"},
        {R"(<buttons><button><label>L</label></button></buttons>)", "buttons",
         R"({.label: "L", .localHelp: "", .toolTip: ""})"},
        {R"(<labels><label id="a"><text>1</text></label><label id="b"><text>2</text></label></labels>
            <labels><label id="a"><text>3</text></label><title id="c"/></labels>)",
         "labels", R"({a: "3", b: "2"})"},
        {R"(<inputBoxes><input id="a"><text>T</text><prompt>P</prompt></input></inputBoxes>)", "inputBoxes",
         R"({a: "T", a.prompt: "T", a.text: "T"})"},
        {R"(<checkBoxes><checkbox id="a"><label>L</label></checkbox></checkBoxes>)", "checkBoxes",
         R"({a: "L", a.label: "L", a.toolTip: ""})"},
        {R"(<permissions><permission id="a" name="N"><description>D</description></permission></permissions>)",
         "permissions", R"({a.description: "D", a.name: "N"})"},
        {R"(<miscs><misc id="a">own<b>not</b><![CDATA[ <text>]]></misc></miscs>)", "misc",
         R"({a: "own <text>"})"},
        {R"(<statuses><status><text>T</text></status></statuses>)", "status", R"({: "T"})"},
        {R"(<dataGrids><dataGrid id="g"><column id="Qty" show="True">Q</column><column/></dataGrid></dataGrids>)",
         "dataGrids",
         R"({g: ["Q", ""], g_align: ["", ""], g_color: ["", ""], g_default: ["", ""], g_editable: ["", ""], )"
         R"(g_headerRenderer: ["", ""], g_id: ["Qty", ""], g_print: ["", ""], g_show: ["true", ""], )"
         R"(g_tip: ["", ""], g_visible: ["", ""]})"},
    };
    for (const auto &[xml, section, texts] : cases) {
        const auto table = parseLanguageTable(QByteArray("<language>") + xml + "</language>");
        ASSERT_TRUE(table) << xml;
        EXPECT_EQ(describe((*table)[section]), texts);
    }
}

TEST(LanguageTable, HasAllItsSectionsOrIsRefused)
{
    const auto bare = parseLanguageTable(R"(<language name="Prazno"/>)");
    ASSERT_TRUE(bare);
    EXPECT_EQ((*bare)["language"], Value("Prazno"));
    // The root element has no children, yet 21 entries stand beside the language's name.
    EXPECT_EQ(bare->size(), 1 + 21);

    // The labels element is never closed, so the XML is not well formed and there is no table.
    EXPECT_FALSE(parseLanguageTable("<language><labels></language>"));
}

TEST_F(Language, ASwitchIsStoredAtOnceAndItsTextsFollow)
{
    QStringList heard;
    const Subscription changed = Lang::changed().connect([&] { heard << "changed"; });
    const Subscription parsed = switchLanguage("sl", [&] { heard << Lang::labels("orders"); });

    // Until settle runs, the stored id is already "sl" while the labels are still English, so code
    // that reads a text right after a switch gets the old one.
    EXPECT_EQ(AppVars::CurrentLanguageId, "sl");
    EXPECT_EQ(describe(AppMobileMaster::ReadData("LANG")), R"({id: "sl"})");
    EXPECT_EQ(Lang::labels("orders"), "Orders");
    settle();
    // The changed signal comes before the callback, and the callback already reads the new texts.
    EXPECT_EQ(heard, QStringList({"changed", "Naročila"}));
    EXPECT_EQ(AppVars::CurrentLanguageName, "Slovenščina");
}

TEST_F(Language, OfTwoQuickSwitchesBothAreHeardAndTheLastWins)
{
    bool firstHeard = false;
    const Subscription first = switchLanguage("sl", [&] { firstHeard = true; });
    // The result is dropped here, and the switch still takes effect. The first switch has not been
    // parsed yet at this point, but its callback is expected all the same.
    switchLanguage("sr");
    settle();

    EXPECT_TRUE(firstHeard);
    EXPECT_EQ(Lang::labels("orders"), "Porudžbine");
}

TEST_F(Language, AMissingFileIsLoggedAndLeavesTheTable)
{
    // The code in capitals has to load the Slovenian texts too. They are the table that must
    // survive the failed load below.
    ASSERT_TRUE(LanguageParser::load("zir.qor-pos/SL"));
    // Constructing the parser is enough to start the load. The listener fails the test if the
    // missing file is announced as parsed.
    LanguageParser loader("zir.qor-pos/xx");
    const Subscription parsed =
        loader.on("Language.Parsed", [](const Event &) { ADD_FAILURE() << "announced"; });
    settle();

    EXPECT_EQ(Lang::labels("orders"), "Naročila");
    EXPECT_TRUE(contentsOf("Debug.log").contains("ERROR: language error"));
}

TEST_F(Language, AMissingKeyIsWarnedOf)
{
    // Has to exist before the lookups to gather their warnings. Both give an empty text, but just
    // one warning is expected: an alert without a prompt still has that key, with an empty text,
    // while no_such_key does not exist.
    const ExpectedWarnings warnings;
    EXPECT_EQ(Lang::alerts("unauthorized.prompt"), "");
    EXPECT_EQ(Lang::labels("no_such_key"), "");
    EXPECT_EQ(warnings.texts.size(), 1);
}

} // namespace
} // namespace qor::test
