#include "single/main/MainScreenTest.h"

namespace qor::test {

using namespace demo::article;

class ArticleSearch : public MainScreenTest {
protected:
    ArticleSearch()
    {
        openSingleSet();
        tap("btn_search");
    }

    QStringList results() { return texts("place_result_btns/article:*"); }
};

TEST_F(ArticleSearch, FindsAnyPartOfANameFromThreeCharactersOn)
{
    const std::pair<QString, QStringList> cases[] = {
        {"LAG", {"Lager", "Small lager"}},
        {"la", {}},
        {" la", {"Caffè latte", "Chai latte", "Small lager"}}, // A blank counts.
        {"štr", {"Štruklji with cottage cheese"}},
        {"l.g", {}},
        {"bacon", {}}, // A paid add-on.
        {"ketchup", {}}, // A free one.
        {"well d", {}}, // A modifier.
        {"wake-up", {}}, // A nickname.
    };
    for (const auto &[typed, found] : cases) {
        fill("searchInput", typed);
        EXPECT_EQ(results(), found) << typed.toStdString();
    }
}

TEST_F(ArticleSearch, TakesTheKeyboardAtOnceAndCanBeCleared)
{
    type("lager");
    EXPECT_EQ(results().size(), 2);
    EXPECT_FALSE(isShown("place_result_btns/scrollMark")); // Two fit, whatever stands ready below them.

    tap("clearButton");

    EXPECT_EQ(text("searchInput"), "");
    EXPECT_EQ(results(), QStringList());
    EXPECT_TRUE(hasKeyboard("searchInput"));
    screenshot("search-empty");
}

TEST_F(ArticleSearch, StandsAboveWhereAPhonesKeyboardOpens)
{
    // Such a keyboard takes about the lower two fifths of a portrait screen of 1280.
    EXPECT_LE(bounds("SearchPopup/popupContainer").bottom(), 768);
    EXPECT_GE(bounds("place_result_btns").height(),
              5 * 102); // Five rows of buttons with the gaps above them.
}

TEST_F(ArticleSearch, AddsALineForEveryTapAndSelectsTheLastOnClosing)
{
    type("ssant");
    tap(tile(Croissant));
    tap(tile(Croissant));
    EXPECT_EQ(hits(Croissant), "2×");
    fill("searchInput", "lager");
    tap(tile(Lager));
    tapBackdrop();

    tap("SearchPopup/btn_close");

    EXPECT_FALSE(isShown("SearchPopup"));
    EXPECT_EQ(lineNames(), (QStringList{"Lager", "Croissant", "Croissant"}));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(hits(Croissant), "2×");
    EXPECT_EQ(text("pos_total"), "7,90 EUR");
    EXPECT_EQ(app._BONProcessor.ArticlesChanged.size(), 3u);
    EXPECT_EQ(device.vibrations, QList<QList<int>>(3, AppVars::SIGNAL_UP));
}

TEST_F(ArticleSearch, ShowsWholeAtOnceWhenPopupsFadeIn)
{
    tap("SearchPopup/btn_close");
    EXPECT_EQ(framesAtRest(), 0); // From here on popups fade in, as in use.

    tap("btn_search");

    // Drawn translucent, the popup would repaint the screen beneath it at every frame of its fade.
    EXPECT_EQ(property("SearchPopup", "opacity").toDouble(), 1.0);
    EXPECT_EQ(property("SearchPopup/popupContainer", "opacity").toDouble(), 1.0);
}

} // namespace qor::test
