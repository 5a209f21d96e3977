#include "single/main/MainScreenTest.h"
#include "standin/venue/Generator.h"

#include <QQuickItem>

namespace qor::test {

class TenThousandArticles : public MainScreenTest {
protected:
    static constexpr int screenful = 70;

    TenThousandArticles()
        : MainScreenTest(standin::generateVenue({.articles = 10'000, .articlesPerGroup = 10'000}))
    {
        openSingleSet();
    }

    void scrollToEnd(const QString &grid) { QMetaObject::invokeMethod(&item(grid), "positionViewAtEnd"); }
};

TEST_F(TenThousandArticles, AGroupMakesOnlyTheButtonsInViewAndTheNextStartsAtItsTop)
{
    tap(group(1));
    EXPECT_LT(names("article:*").size(), screenful);
    scrollToEnd("place_article_btns");
    tap(tile(10'000));
    EXPECT_EQ(hits(10'000), "1×");

    tap("btn_haha");

    EXPECT_EQ(names("article:*").first(), tile(25));
    EXPECT_EQ(bounds(tile(25)).top(),
              bounds("place_article_btns").top() + 12); // The gap above holds a count.
}

TEST_F(TenThousandArticles, ASearchKeepsEveryHitButMakesOnlyTheButtonsInView)
{
    tap("btn_search");

    type("ed "); // Five names in seven.

    EXPECT_EQ(property("place_result_btns", "count").toInt(), 7143);
    EXPECT_LT(names("place_result_btns/article:*").size(), screenful);
    EXPECT_TRUE(isShown("place_result_btns/scrollMark"));
    screenshot("search");
    scrollToEnd("place_result_btns");
    tap(tile(10'000));
    EXPECT_EQ(hits(10'000), "1×");
}

TEST_F(TenThousandArticles, TheFirstLetterThatSearchesOnlyRelabelsButtonsThatStoodReady)
{
    tap("btn_search");
    QQuickItem &buttons = *property("place_result_btns", "contentItem").value<QQuickItem *>();
    clock.advance(Milliseconds(1)); // They are made while the waiter begins to type.
    nextFrame();
    const qsizetype ready = buttons.childItems().size();

    type("ed ");

    EXPECT_EQ(buttons.childItems().size(), ready);
    EXPECT_LE(ready - 1, 6 * 5); // The five rows in view and the row below, besides the ground.
    EXPECT_EQ(names("place_result_btns/article:*").size(), ready - 1); // Each but the ground beneath them.
}

} // namespace qor::test
