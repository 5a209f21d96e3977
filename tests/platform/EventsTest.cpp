#include "platform/events/EventDispatcher.h"
#include "platform/events/Signal.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

class Events : public testing::Test {
protected:
    auto note(const QString &mark)
    {
        return [this, mark](const Event &) { heard += mark; };
    }
    QString deliver()
    {
        dispatcher->dispatchEvent(Event("ping"));
        return std::exchange(heard, {});
    }

    std::unique_ptr<EventDispatcher> dispatcher = std::make_unique<EventDispatcher>();
    QString heard;
};

TEST_F(Events, GoByPriorityThenByOrderAndOnceToEachListener)
{
    const Listener twice = makeListener(note("a"));
    dispatcher->addEventListener("ping", twice);
    dispatcher->addEventListener("ping", makeListener(note("b")));
    dispatcher->addEventListener("ping", makeListener(note("!")), false, 5);
    dispatcher->addEventListener("ping", twice, false, 9);
    dispatcher->addEventListener("ping", makeListener(note("capturing")), true);
    dispatcher->addEventListener("ping", makeListener(note("weak and gone")), false, 0, true);
    dispatcher->addEventListener("pong", makeListener(note("another type")));
    EXPECT_EQ(deliver(), "!ab");
}

TEST_F(Events, DuringADeliveryOnlyAnEndedSubscriptionTakesEffect)
{
    const Listener removed = makeListener(note("removed "));
    Subscription ended;
    Subscription added;
    Subscription first = dispatcher->on("ping", [&](const Event &) {
        first.cancel();
        ended.cancel();
        dispatcher->removeEventListener("ping", removed);
        added = dispatcher->on("ping", note("added "));
    });
    ended = dispatcher->on("ping", note("ended "));
    dispatcher->addEventListener("ping", removed);

    EXPECT_EQ(deliver(), "removed ");
    EXPECT_EQ(deliver(), "added ");
    added.cancel();
    EXPECT_FALSE(dispatcher->hasEventListener("ping"));
}

TEST_F(Events, AHandlerMayDestroyTheDispatcher)
{
    const Subscription destroying = dispatcher->on("ping", [this](const Event &) { dispatcher.reset(); });
    const Subscription later = dispatcher->on("ping", note("later"));
    EXPECT_EQ(deliver(), "later");
}

TEST(Signal, AHandlerMayDisconnectAnotherAndDestroyTheSignal)
{
    auto signal = std::make_unique<Signal<int>>();
    int sum = 0;
    Subscription second;
    const Subscription first = signal->connect([&](int) {
        second.cancel();
        signal.reset();
    });
    second = signal->connect([&](int) { sum += 100; });
    const Subscription third = signal->connect([&](int value) { sum += value; });
    signal->raise(7);
    EXPECT_EQ(sum, 7);
}

} // namespace
} // namespace qor::test
