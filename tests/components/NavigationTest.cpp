/*
 * Checks how the workspace builds, covers and removes screens, and who gets taps and keys while a
 * popup or dialog is open. Sample screens write "up" and "down" with their depth to a journal, so
 * its text proves the order of set-up and tear-down.
 */
#include "samples/Samples.h"
#include "services/language/SwitchLanguage.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

using namespace std::chrono_literals;

namespace qor::test {

class Navigation : public SampleTest {
public:
    Navigation()
    {
        // Each of the three tabs starts with a screen of depth 0. The journal is emptied
        // afterwards, so that tests begin without the entries of this set-up.
        workspace().showTabs(sample(0), sample(0), sample(0));
        takeJournal();
    }

    ViewFactory sample(int depth) { return viewFactory<SampleView>(app, depth); }
};

TEST_F(Navigation, ACoveredScreenIsTornDownAndBuiltAnew)
{
    type("lost");
    tap("slide");
    EXPECT_EQ(texts("depth"), QStringList{"1"});
    EXPECT_EQ(app.CurrView, workspace().currentView());
    EXPECT_FALSE(isShown("TabBar"));

    pressBack();
    pressBack(); // The first screen stays.
    // The covered screen goes down before the next one comes up. The second back finds only the
    // first screen and adds no entry.
    EXPECT_EQ(takeJournal(), "down 0, up 1, down 1, up 0");
    EXPECT_EQ(text("field"), "");
    EXPECT_EQ(bounds("TabBar").height(), 88);
}

TEST_F(Navigation, AScreenMayPopItselfAndGoOnAndTheOneBelowMayLeaveDuringItsSetUp)
{
    tap("slide");
    tap("slide");
    tap("slide");
    takeJournal();

    tap("finish");
    // Screen 2 leaves during its own set-up, so screen 1 comes up and hears the result. "finished
    // 3" comes last: the code of screen 3 runs on after its tear-down.
    EXPECT_EQ(takeJournal(), "down 3, up 2, down 2, up 1, heard 1, finished 3");
    EXPECT_EQ(texts("depth"), QStringList{"1"});

    tap("slide");
    tap("home");
    EXPECT_EQ(texts("depth"), QStringList{"0"});
}

TEST_F(Navigation, OnlyTheTabThatIsShownHasAScreen)
{
    workspace().Orders.push(sample(5));
    tap("TabBar/Groups");
    // A push onto a hidden tab builds nothing. Opening that tab later builds only its top screen,
    // of depth 5.
    EXPECT_EQ(takeJournal(), "");

    tap("TabBar/Orders");
    EXPECT_EQ(takeJournal(), "down 0, up 5");
}

TEST_F(Navigation, TextsAndTabsFollowAChangeOfLanguage)
{
    // The popup is opened before the switch, to show that texts already on screen change too.
    tap("ask");
    switchLanguage("sl");

    EXPECT_TRUE(eventually([&] { return text("btn_close") == "Zapri"; }));
    EXPECT_EQ(labelsIn("TabBar"), QStringList({"Skupine", "Naročila", "Nastavitve"}));
}

TEST_F(Navigation, APopupTakesTapsAndKeysUntilItCloses)
{
    tap("ask");
    screenshot("popup");
    type("tea");
    // The point lies over the slide button, but the popup takes the tap, so the screen stays and
    // the popup keeps the typed text.
    tapPoint(bounds("slide").center());
    EXPECT_EQ(text("SamplePopup/query"), "tea");

    pressBack();
    type("mine");
    EXPECT_EQ(text("field"), "mine");
    tap("ask");
    tap("btn_close");
    EXPECT_FALSE(isShown("SamplePopup"));
    EXPECT_EQ(takeJournal(), "popup closed 0, popup closed 0");
}

TEST_F(Navigation, AScreenBuiltUnderADialogGetsTheKeyboardOnlyAfterIt)
{
    MessageBox::show(MessageBox::MB_OKCANCEL, "Comment", "", "Text");
    // The new screen has a text field of its own, which must not draw the keys away from the
    // dialog already open.
    workspace().Groups.push(sample(1));
    type("box");
    EXPECT_EQ(text("MessageBox/input"), "box");

    tapDialog("btn_cancel");
    type("view");
    EXPECT_EQ(text("field"), "view");
}

TEST_F(Navigation, TheAlertMarkStandsOverItsControlForASecondAndLetsTapsThrough)
{
    resize(360, 640);
    tap("refuse");
    EXPECT_EQ(text("AlertMark"), "!");
    EXPECT_EQ(bounds("AlertMark").center(), bounds("field").center());
    // The mark is centred on the field, so filling the field works only if taps pass through the
    // mark.
    fill("field", "through");

    clock.advance(999ms);
    EXPECT_TRUE(isShown("AlertMark"));
    clock.advance(1ms);
    EXPECT_FALSE(isShown("AlertMark"));
}

TEST_F(Navigation, AnAnimatedTransitionIgnoresInputAndEndsWithOneScreen)
{
    QQmlEngine engine;
    Workspace animated(engine, *window().contentItem(), true);
    // The fixture's own workspace turns to the gallery, so that the sample screens found by name
    // are those of the animated one.
    workspace().showAlone(viewFactory<GalleryView>(app));
    animated.showAlone(sample(1));

    for (const char *transition : {"slide", "flip"}) {
        QMetaObject::invokeMethod(animated.currentView(), transition);
        takeJournal();
        animated.back();
        // Back is pressed while the transition still runs, and the empty journal shows that it was
        // ignored.
        EXPECT_EQ(takeJournal(), "");
        // Old and new screen are both children during the transition; a single one left means that
        // it has ended.
        EXPECT_TRUE(eventually([&] { return animated.children().size() == 1; }));
        EXPECT_EQ(bounds("SampleView"), QRectF(0, 0, 720, 1280));
    }
    // From depth 1, slide and flip each go one deeper. Had a back been obeyed, the depth would be
    // less than 3.
    EXPECT_EQ(texts("depth"), QStringList{"3"});
}

} // namespace qor::test
