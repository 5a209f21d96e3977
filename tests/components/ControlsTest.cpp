/*
 * Drives the gallery of sample controls with taps, key presses and a test clock, and checks what
 * the controls show and report. Actions in the gallery write to a journal. Reading it with
 * takeJournal() also empties it, so each check sees only what happened since the last one.
 */
#include "components/effects/Blinker.h"
#include "samples/Samples.h"

#include <QFont>
#include <QQuickWindow>
#include <QtTest/qtestmouse.h>

using namespace std::chrono_literals;

namespace qor::test {

class Controls : public SampleTest {
public:
    Controls() { workspace().showAlone(viewFactory<GalleryView>(app)); }

    // Steps the glow by hand, without waiting for real frames, and gives the opacity it has
    // reached. Calls add up within a test: 49 frames and then 1 make 50.
    double glowAfter(int frames)
    {
        QQuickItem &glow = item("messages/glow");
        for (int frame = 0; frame < frames; ++frame)
            QMetaObject::invokeMethod(&glow, "step");
        return glow.opacity();
    }
};

TEST_F(Controls, AnArticleButtonsCountNeverMovesItsCaption)
{
    screenshot("gallery");
    const QRectF caption = bounds("article/labelDisplay");
    // The caption is measured with the count in place and again without it; equal bounds show that
    // the count takes no room from it.
    item("article").setProperty("hitsLabel", "");
    EXPECT_FALSE(isShown("article/hitsDisplay"));
    EXPECT_EQ(bounds("article/labelDisplay"), caption);
}

TEST_F(Controls, TileCaptionsKeepOneSizeWrapToThreeLinesAndBreakALongWordWithAHyphen)
{
    for (const QString tile : {"article", "colourless", "black"})
        EXPECT_EQ(property(tile + "/labelDisplay", "font").value<QFont>().pixelSize(), 22)
            << qPrintable(tile);
    // Both captions keep the font size of 22: the longer one is cut off at three lines, while the
    // long word fits on two.
    EXPECT_EQ(property("colourless/labelDisplay", "lineCount").toInt(), 3);
    EXPECT_TRUE(property("colourless/labelDisplay", "truncated").toBool());
    EXPECT_EQ(property("black/labelDisplay", "lineCount").toInt(), 2);
    EXPECT_FALSE(property("black/labelDisplay", "truncated").toBool());
}

TEST_F(Controls, ButtonsShowTheirState)
{
    const auto border = [&](const QString &button) {
        return property(button + "/face", "border").value<QObject *>()->property("color").value<QColor>();
    };
    EXPECT_EQ(border("black"), QColor(Qt::black));
    EXPECT_NE(border("colourless").rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(color("disabled/labelDisplay"), QColor(0xAAAAAA));

    EXPECT_TRUE(isShown("group/toggleIndicator"));
    item("group").setProperty("selected", false);
    EXPECT_FALSE(isShown("group/toggleIndicator"));

    press("article");
    EXPECT_EQ(color("article/labelDisplay"), QColor(0xFFFFFE));
    release();
    EXPECT_NE(color("article/labelDisplay"), QColor(0xFFFFFE));
}

TEST_F(Controls, ALongPressIsNoTapAndAShortOrStrayOneIsNoLongPress)
{
    longPress("article");
    EXPECT_EQ(takeJournal(), "long press");

    press("article");
    // After 1023 ms the press is still a tap. The further second after the release shows that no
    // late long press follows.
    clock.advance(1023ms);
    release();
    clock.advance(1s);
    EXPECT_EQ(takeJournal(), "tap");

    press("article");
    // Sliding onto another button before the time is up cancels both the tap and the long press.
    QTest::mouseMove(&window(), bounds("black").center().toPoint());
    clock.advance(2s);
    EXPECT_EQ(takeJournal(), "");
}

TEST_F(Controls, EachOfTwoQuickTapsCountsUnlessTheButtonIsDisabled)
{
    // Qt may treat the second press as a double click, yet it has to count as a tap of its own.
    // The disabled button adds nothing.
    QTest::mouseDClick(&window(), Qt::LeftButton, {}, bounds("article").center().toPoint());
    tap("disabled");
    EXPECT_EQ(takeJournal(), "tap, tap");
}

TEST_F(Controls, InputsHandOverWhatIsChosen)
{
    fill("field", "Žiga 1");
    fill("field", "Čaj");
    EXPECT_EQ(text("field"), "Čaj");

    EXPECT_EQ(color("check/labelDisplay"), QColor(0xAAAAAA));
    tap("check");
    EXPECT_EQ(color("check/labelDisplay"), QColor(0xFFFFFF));

    choose("printers", 1);
    // Choosing the entry that is already chosen reports nothing, so the journal holds a single
    // choice.
    choose("printers", 1);
    EXPECT_EQ(text("printers"), "Kitchen");
    EXPECT_EQ(takeJournal(), "chose 1");
}

TEST_F(Controls, AMenuClosesOnAChoiceOnTheBackKeyAndOnATapBesideIt)
{
    tap("more");
    screenshot("menu");
    // The open menu covers the button, so tap() throws. The tap beside the menu further down is
    // therefore made by its coordinates.
    EXPECT_THROW(tap("article"), std::runtime_error);
    tap("ViewMenu/split");
    EXPECT_FALSE(isShown("ViewMenu"));

    tap("more");
    pressBack();
    tap("more");
    tapPoint(bounds("article").center());
    EXPECT_FALSE(isShown("ViewMenu"));
    EXPECT_EQ(takeJournal(), "split at 1");
}

TEST_F(Controls, TapsLandInEveryShapeOfWindow)
{
    for (const QSize size : {QSize(720, 1440), QSize(1280, 800), QSize(360, 640)}) {
        resize(size.width(), size.height());
        // Even in a window of 360 by 640 the view measures at least 720 by 1280: its layout is
        // scaled to the window and not squeezed into it.
        EXPECT_GE(bounds("GalleryView").width(), 720);
        EXPECT_GE(bounds("GalleryView").height(), 1280);
        tap("list/row:57");
        tap("article");
        EXPECT_EQ(takeJournal(), "Row 57, tap");
        screenshot(QString("gallery-%1x%2").arg(size.width()).arg(size.height()));
    }
}

TEST_F(Controls, AGlowPulsesInAHundredFramesAndRestartsFromDark)
{
    // Neither a null item nor switching off a glow that was never started may cause trouble.
    Blinker::Blink(nullptr);
    Blinker::Blink(&item("messages"), false);
    tap("blink");
    EXPECT_LT(glowAfter(49), 1);
    EXPECT_EQ(glowAfter(1), 1);
    screenshot("glow");
    EXPECT_EQ(glowAfter(50), 0);
    // A frame changes the opacity by 0.02: it reaches 1 after 50 frames, 0 after 100, and 0.04 two
    // frames into the next pulse.
    EXPECT_DOUBLE_EQ(glowAfter(2), 0.04);

    Blinker::Blink(&item("messages"), true, {{"speed", 0.5}, {"blur", 0}});
    // A second call on the same item reuses its glow and starts it from dark, so one step at speed
    // 0.5 gives exactly 0.5.
    EXPECT_EQ(names("messages/glow").size(), 1);
    EXPECT_EQ(glowAfter(1), 0.5);
    EXPECT_EQ(property("glow", "blur"), 16);

    Blinker::Blink(&item("messages"), false);
    EXPECT_FALSE(isShown("glow"));
}

} // namespace qor::test
