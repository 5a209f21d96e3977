/*
 * Tests what the static event bus delivers, to whom and in which order. The bus is shared by the
 * whole process, so each test takes its listeners off again before it ends.
 */
#include "services/bus/StaticEventDispatcher.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

using Bus = StaticEventDispatcher;

const QString Tables = "Tables.COMPLETE";

TEST(Bus, HandsOnTheVeryDataUntilTheSubscriptionEnds)
{
    const Record payload{{"error", 0}};
    Values heard;
    Subscription listening = Bus::on(Tables, [&](const StaticEvent &event) { heard.push_back(event.Data); });

    Bus::dispatchEvent(StaticEvent("Connection.ERROR"));
    Bus::dispatchEvent(StaticEvent(Tables, payload));
    listening.cancel();
    Bus::dispatchEvent(StaticEvent(Tables, payload));

    // The single entry shows that neither the event of another type nor the one after cancel was
    // heard.
    EXPECT_EQ(heard, Values{payload});
    EXPECT_FALSE(Bus::hasEventListener(Tables));
}

TEST(Bus, ChangesDuringADeliveryCountFromTheNextEvent)
{
    QString calls;
    const Listener b = makeListener([&](const Event &) { calls += 'b'; });
    const Listener c = makeListener([&](const Event &) { calls += 'c'; });
    Listener a;
    a = makeListener([&](const Event &event) {
        calls += 'a';
        event.currentTarget->removeEventListener(event.type, a);
        Bus::removeEventListener(Tables, b);
        Bus::addEventListener(Tables, c);
    });
    // Adding a twice still gives one call. During the first event a removes itself and b and adds
    // c, yet b is called and c is not: "ab". The second event reaches c alone, which makes "abc".
    for (const Listener &listener : {a, b, a})
        Bus::addEventListener(Tables, listener);

    Bus::dispatchEvent(StaticEvent(Tables));
    EXPECT_EQ(calls, "ab");
    Bus::dispatchEvent(StaticEvent(Tables));
    EXPECT_EQ(calls, "abc");
    Bus::removeEventListener(Tables, c);
}

TEST(Bus, HonoursPriorityCaptureAndWeakness)
{
    QString calls;
    const auto listen = [&](char name, bool capture, int priority) {
        Listener listener = makeListener([&calls, name](const Event &) { calls += name; });
        Bus::addEventListener(Tables, listener, capture, priority, /*weakReference*/ true);
        return listener;
    };
    // Priority 1 puts c before a, while b, registered for capture, is not called despite its 9.
    // The vector holds the lasting references, so clearing it ends all three weak registrations.
    std::vector owners{listen('a', false, 0), listen('b', true, 9), listen('c', false, 1)};

    Bus::dispatchEvent(StaticEvent(Tables));
    owners.clear();

    EXPECT_EQ(calls, "ca");
    EXPECT_FALSE(Bus::hasEventListener(Tables));
}

} // namespace
} // namespace qor::test
