#include "platform/time/ManualClock.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

using namespace std::chrono_literals;

TEST(ManualClock, RunsEachCallbackAtItsOwnMoment)
{
    ManualClock clock;
    const QDateTime start = clock.now();
    QList<qint64> moments;
    const auto note = [&] { moments.append(start.msecsTo(Clock::current().now())); };

    clock.after(300ms, note).detach();
    clock.after(100ms, [&] { clock.after(50ms, note).detach(); }).detach();
    clock.after(200ms, note).cancel();
    clock.advance(299ms);
    EXPECT_EQ(moments, QList<qint64>{150});
    clock.advance(1ms);
    EXPECT_EQ(moments, (QList<qint64>{150, 300}));
}

TEST(ManualClock, TheWallClockIsSetWhileTheSteadyTimeAndTheDelaysRunOn)
{
    ManualClock clock;
    const QDateTime start = clock.now();
    int calls = 0;
    clock.after(100ms, [&] { ++calls; }).detach();

    clock.setWallClock(start.addSecs(-3600));
    clock.advance(99ms);
    EXPECT_EQ(calls, 0);
    clock.advance(1ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock.steady(), 100ms);
    EXPECT_EQ(start.msecsTo(clock.now()), 100 - 3'600'000);
}

/// A test that moved its clock back would pass over what it meant to test, so it fails in every build.
TEST(ManualClock, RefusesToRunBack)
{
    ManualClock clock;
    const QDateTime start = clock.now();
    int calls = 0;
    clock.after(0ms, [&] { ++calls; }).detach();
    EXPECT_THROW(clock.advance(-1ms), std::invalid_argument);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(clock.steady(), 0ms);
    EXPECT_EQ(clock.now(), start);
}

TEST(Clock, ARepetitionCanEndItself)
{
    ManualClock clock;
    int ticks = 0;
    Subscription ticking = clock.every(10ms, [&] {
        if (++ticks == 3)
            ticking.cancel();
    });
    clock.advance(1s);
    EXPECT_EQ(ticks, 3);
}

TEST(Clock, TheSystemsCallsBackFromTheEventLoopUnlessCancelled)
{
    QString calls;
    Clock::current().after(0ms, [&] { calls += "cancelled "; }).cancel();
    const Subscription frame = Clock::nextFrame([&] { calls += "frame "; });
    Subscription timer = Clock::current().after(1ms, [&] {
        timer.cancel();
        calls += "timer";
    });
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(eventually([&] { return calls.contains("timer") && calls.contains("frame"); }));
    EXPECT_FALSE(calls.contains("cancelled"));
}

} // namespace
} // namespace qor::test
