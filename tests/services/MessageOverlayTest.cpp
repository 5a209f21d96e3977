/*
 * Moves the clock through the life of the message overlay and checks what a window would show at
 * each point. The overlay is one shared instance: show opens it, message and showError replace its
 * text, and timed steps change its colour and hint until a tap or a time limit closes it. The
 * fixture redraws only on the changed signal, so a change that is not signalled leaves shown out
 * of date and fails the test.
 */
#include "services/dialogs/MessageOverlay.h"
#include "services/ServicesTest.h"

using namespace std::chrono_literals;

namespace qor::test {
namespace {

class Overlay : public ServicesTest {
protected:
    Overlay()
    {
        QObject::connect(&overlay, &MessageOverlay::changed, &m_window, [this] { draw(); });
    }

    static void wait() { MessageOverlay::show("Connecting", "Saving", true, false); }

    MessageOverlay &overlay = MessageOverlay::instance();
    /// What a window would show that looks only when it is told to.
    QString shown = "closed";

private:
    void draw()
    {
        // Empty parts keep their bars: "#18434e|Saving||busy" has no hint.
        const QStringList parts{MessageOverlay::color().name(), MessageOverlay::Message(),
                                MessageOverlay::hint(), MessageOverlay::Busy() ? "busy" : ""};
        shown = MessageOverlay::IsVisible() ? parts.join('|') : "closed";
    }

    // Declared last and so destroyed first, which ends the connection before shown is gone.
    QObject m_window;
};

TEST_F(Overlay, IgnoresTapsForEightSecondsAndSaysSoAfterFour)
{
    wait();
    clock.advance(3999ms);
    overlay.tap();
    EXPECT_EQ(shown, "#18434e|Saving||busy");
    // Now at 7999 ms: past the step at four seconds, and one millisecond before a tap may close
    // it.
    clock.advance(4000ms);
    overlay.tap();
    EXPECT_EQ(shown, "#ee5544|Saving|Still working, please wait...|busy");
    clock.advance(1ms);
    EXPECT_EQ(shown, "#aa2233|Saving|Tap to close|busy");
    overlay.tap();
    EXPECT_EQ(shown, "closed");
}

TEST_F(Overlay, OneThatATapClosesNeverEscalates)
{
    MessageOverlay::show("Note");
    clock.advance(1min);
    EXPECT_EQ(shown, "#18434e||Tap to close|busy");
    overlay.tap();
    EXPECT_EQ(shown, "closed");
}

TEST_F(Overlay, AMessageClosesItAfterFiveSecondsWhateverItAsksFor)
{
    wait();
    clock.advance(1s);
    MessageOverlay::message("Paid", 1);
    EXPECT_EQ(shown, "#18434e|Paid||");
    clock.advance(4999ms);
    // The overlay has been open for 5999 ms, so its colour is from the four-second step, although
    // the message itself is only 4999 ms old.
    EXPECT_TRUE(shown.startsWith("#ee5544|Paid|"));
    clock.advance(1ms);
    EXPECT_EQ(shown, "closed");
}

TEST_F(Overlay, AMessageWithoutATimeStaysUntilATap)
{
    wait();
    MessageOverlay::message("Paid");
    MessageOverlay::message("Failed", 0, true, true);
    EXPECT_EQ(shown, "#cc0000|Failed||");
    // Longer than the five seconds of a timed message, yet short of the eight after which any wait
    // can be tapped away.
    clock.advance(7s);
    EXPECT_NE(shown, "closed");
    overlay.tap();
    EXPECT_EQ(shown, "closed");
}

TEST_F(Overlay, NothingOfAnEarlierWaitReachesTheNext)
{
    wait();
    clock.advance(3s);
    MessageOverlay::close();
    // Replies to a closed wait must neither reopen the overlay nor leave their text for the next
    // one.
    MessageOverlay::message("A late reply", 0);
    MessageOverlay::message("Another");
    clock.advance(2s);

    wait();
    // The first wait's eight-second step would have fallen 3 s into this one, so a timer left
    // running would show here.
    clock.advance(3999ms);
    overlay.tap();
    EXPECT_EQ(shown, "#18434e|Saving||busy");
    EXPECT_FALSE(MessageOverlay::hasOwnText());
}

TEST_F(Overlay, AScreensErrorTextOutlastsTheTimedSteps)
{
    wait();
    MessageOverlay::showError("Not stored");
    EXPECT_EQ(shown, "#821f31|Not stored||");
    EXPECT_TRUE(MessageOverlay::hasOwnText());
    clock.advance(8s);
    EXPECT_EQ(shown, "#aa2233|Not stored|Tap to close|");
}

TEST_F(Overlay, AWaitThatIsOverNoLongerClaimsToBeWorking)
{
    wait();
    clock.advance(5s);
    MessageOverlay::message("No connection", 0, true, true);
    // Without this the hint would still say that work is going on.
    MessageOverlay::stopEscalation();
    clock.advance(1min);
    EXPECT_EQ(shown, "#cc0000|No connection|Tap to close|");
}

} // namespace
} // namespace qor::test
