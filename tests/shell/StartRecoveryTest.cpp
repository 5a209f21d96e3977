#include "fixtures/BusRecorder.h"
#include "fixtures/TerminalTest.h"
#include "model/QORProtocol.h"
#include "platform/time/ManualClock.h"
#include "services/dialogs/MessageBoxStack.h"
#include "services/language/Lang.h"
#include "shell/discovery/QORUDPBroadcastEvent.h"
#include "shell/start/FailurePauses.h"
#include "shell/start/StartScreenState.h"

using namespace std::chrono_literals;

namespace qor::test {
namespace {

using Failure = StartScreenState::Failure;

// One way in which a request fails, with the failure that the start screen must then report.
// Unreadable is the default, as it holds for all rows but refusal and silence.
struct Letdown {
    const char *name;
    Fault fault;
    Failure failure = Failure::Unreadable;
};

class StartRecovery : public TerminalTest, public testing::WithParamInterface<Letdown> {
protected:
    /// Has the register fail the request of this type, which follows the other.
    void spoil(const QString &type, const QString &previous)
    {
        // A refusal is set on the request before, while the other faults are tied to the type of
        // the request they spoil; hence the two parameters.
        if (GetParam().fault == Fault::Refuse)
            standIn.refuseAfter(previous);
        else
            standIn.misbehave({GetParam().fault, type});
    }

    // Waits until the start has failed at this request, checks how that is reported and lets the
    // register behave again for the next attempt.
    void awaitFailureOf(const QString &type)
    {
        if (GetParam().fault == Fault::NeverAnswer) {
            // The request must have arrived before the clock moves, or the 15 s would not count as
            // silence after it.
            ASSERT_TRUE(eventually([&] { return standIn.count(type) == 1; }));
            clock.advance(15s);
        }
        ASSERT_TRUE(eventually([&] { return app.startScreen().failed(); }));
        EXPECT_EQ(app.startScreen().failure(), GetParam().failure);
        EXPECT_EQ(app.startScreen().failureText(),
                  Lang::labels(GetParam().failure == Failure::Unreachable ? "connecting_error"
                                                                          : "register_unreadable"));
        EXPECT_FALSE(app.synchronizing);
        standIn.behave();
    }
};

INSTANTIATE_TEST_SUITE_P(, StartRecovery,
                         testing::Values(Letdown{"Refuse", Fault::Refuse, Failure::Unreachable},
                                         Letdown{"NeverAnswer", Fault::NeverAnswer, Failure::Unreachable},
                                         Letdown{"CloseEarly", Fault::CloseEarly},
                                         Letdown{"CutShort", Fault::CutShort}, Letdown{"Reset", Fault::Reset},
                                         Letdown{"Garbage", Fault::Garbage},
                                         Letdown{"ErrorName", Fault::ErrorName},
                                         Letdown{"OtherType", Fault::OtherType}),
                         [](const auto &info) { return info.param.name; });

// The failure comes in mid-chain, before a PIN is asked for. The next attempt begins at Settings
// again and does not resume at Articles, so Settings is counted twice.
TEST_P(StartRecovery, TheNextAnnouncementStartsTheChainAgain)
{
    spoil("Articles", "Users");
    announce();
    awaitFailureOf("Articles");
    EXPECT_EQ(app.startScreen().stage(), StartScreenState::Stage::Waiting);
    EXPECT_EQ(dialog(), nullptr);

    // The first pause after a failure lasts one second; an announcement within it would be
    // ignored.
    clock.advance(1s);
    synchronise();
    EXPECT_FALSE(app.startScreen().failed());
    EXPECT_EQ(standIn.count("Settings"), 2);
    logIn();
    EXPECT_EQ(screens.shown, (QStringList{"start", "single"}));
}

// The lists have arrived and the PIN has been given, so a failure of LoginUser brings back the
// prompt, once. logIn() then succeeds with no time advanced and no new announcement.
TEST_P(StartRecovery, ThePinIsAskedForAgain)
{
    spoil("LoginUser", "UserPermissions");
    synchronise();
    answerDialog(demo::Manager.pin);
    const LocalNet *member = app.LNET.get();
    awaitFailureOf("LoginUser");
    EXPECT_EQ(awaitDialog().title(), Lang::alerts("auth.title"));
    EXPECT_EQ(MessageBoxStack::instance().boxes().size(), 1);

    logIn();
    EXPECT_EQ(screens.shown, (QStringList{"start", "single"}));
    EXPECT_EQ(app.LNET.get(), member);
}

/// A Users reply, and whether it holds a list.
struct UsersReply {
    const char *name;
    standin::Misbehaviour misbehaviour;
    bool isList = false;
};

// GoogleTest finds this by argument-dependent lookup; without it, the bytes of the struct would be
// printed.
void PrintTo(const UsersReply &reply, std::ostream *out)
{
    *out << reply.name;
}

class StartWithUsers : public TerminalTest, public testing::WithParamInterface<UsersReply> {};

INSTANTIATE_TEST_SUITE_P(
    , StartWithUsers,
    testing::Values(
        UsersReply{"Empty",
                   {.fault = Fault::Substitute, .type = "Users", .data = Record{{"payload", List()}}},
                   true},
        UsersReply{"NoPayload", {.fault = Fault::NoPayload, .type = "Users", .code = 0}},
        UsersReply{"NullPayload", {.fault = Fault::NoPayload, .type = "Users", .code = 1}},
        UsersReply{"NumberPayload", {.fault = Fault::NoPayload, .type = "Users", .code = 2}},
        UsersReply{"OneUserOutsideAList",
                   {.fault = Fault::Substitute,
                    .type = "Users",
                    .data = Record{{"payload",
                                    Record{{"user_id", demo::Manager.id}, {"pin", demo::Manager.pin}}}}}}),
    [](const auto &info) { return info.param.name; });

// Taken for an empty list, a reply without one would have every PIN refused, and nothing would ask again.
TEST_P(StartWithUsers, OnlyAListIsTakenForTheUsers)
{
    standIn.misbehave(GetParam().misbehaviour);
    // An empty list is a valid answer: the chain completes and the prompt opens, but even the
    // manager's PIN is refused, as no user is known.
    if (GetParam().isList) {
        synchronise();
        answerDialog(demo::Manager.pin);
        EXPECT_EQ(awaitDialog().title(), Lang::alerts("unauthorized.title"));
        return;
    }

    announce();
    ASSERT_TRUE(eventually([&] { return app.startScreen().failed(); }));
    EXPECT_EQ(app.startScreen().failureText(), Lang::labels("register_unreadable"));
    EXPECT_EQ(app.startScreen().stage(), StartScreenState::Stage::Waiting);
    EXPECT_EQ(standIn.requestTypes(), (QStringList{"Settings", "Users"}));
    EXPECT_EQ(dialog(), nullptr) << "no PIN prompt";
    // At 999 ms the pause of one second still runs. The datagram is given time to arrive, so an
    // unchanged count means that it was ignored.
    clock.advance(999ms);
    standin::Register::announce(app.discoveryPort());
    settle();
    EXPECT_EQ(standIn.count("Settings"), 1) << "announced within the pause";

    clock.advance(1ms);
    synchronise();
    EXPECT_EQ(standIn.count("Users"), 2);
    logIn();
    EXPECT_EQ(screens.shown, (QStringList{"start", "single"}));
}

using StartPatience = TerminalTest;

// Each piece of progress moves the clock by 14 s, one less than the silence that ends an attempt.
// Two of them already exceed 15 s, so the limit must start anew whenever bytes arrive.
TEST_F(StartPatience, ASlowReplyIsAwaitedForAsLongAsBytesArrive)
{
    standIn.misbehave({Fault::ByteByByte, "Settings"});
    announce();
    const Subscription slowly = app.POSClient->progressed.connect([&] { clock.advance(14s); });
    awaitEvent(QORProtocol::SYNCHRONIZATION_COMPLETE);

    clock.advance(1h); // Nor is the waiter hurried at the prompt.
    EXPECT_FALSE(app.startScreen().failed());
    EXPECT_EQ(standIn.count("Settings"), 1);
}

// The silence is measured across attempts: 14 s pass before the socket error, the new announcement
// does not set them back to zero, and one more second reaches 15 s.
TEST_F(StartPatience, StartingOverDoesNotHideASilentRegister)
{
    standIn.misbehave({.fault = Fault::NeverAnswer, .times = standin::Always});
    announce();
    ASSERT_TRUE(eventually([&] { return standIn.count("Settings") == 1; }));
    clock.advance(14s);
    app.POSClient->socketError("Network is down");
    announce();
    EXPECT_FALSE(app.startScreen().failed());

    clock.advance(1s);
    EXPECT_TRUE(app.startScreen().failed());
}

// The pause doubles with each failure from 1 s to 16 s and is then held at 30 s, where doubling
// would give 32 s.
TEST_F(StartPatience, AListThatCannotBeReadIsAskedForAfterLongerAndLongerPauses)
{
    standIn.misbehave({.fault = Fault::Garbage, .type = "Articles", .times = standin::Always});
    const BusRecorder heard(QORUDPBroadcastEvent::RAVOZU_HELLO);
    announce();
    for (const int seconds : {1, 2, 4, 8, 16, 30, 30}) {
        SCOPED_TRACE(seconds);
        ASSERT_TRUE(eventually([&] { return !app.synchronizing; }));
        EXPECT_EQ(app.startScreen().failureText(), Lang::labels("register_unreadable"));
        const int announced = heard.count;
        clock.advance(std::chrono::seconds(seconds) - 1ms);
        standin::Register::announce(app.discoveryPort());
        settle();
        EXPECT_EQ(heard.count, announced) << "too early";
        clock.advance(1ms);
        announce();
    }
    ASSERT_TRUE(eventually([&] { return !app.synchronizing; }));
    // The first announcement and the one that ends each of the seven rounds make eight.
    EXPECT_EQ(standIn.count("Articles"), 8);
    EXPECT_EQ(heard.count, 8);
}

/// Hosts on the network that announce themselves as the register, and cannot be reached at its port.
class Strangers : public TerminalTest {
protected:
    // Members are initialised before this body runs, so heard is already counting when the
    // terminal starts.
    Strangers() { start(); }

    static QString stranger(int number) { return "127.0.0." + QString::number(number + 1); }

    /// Whether the terminal acted on an announcement from there. It then tries to connect three times, and
    /// is back to waiting within a moment.
    bool isHeard(const QString &address)
    {
        const int before = heard.count;
        standin::Register::announce(app.discoveryPort(), address);
        settle();
        if (heard.count == before)
            return false;
        EXPECT_TRUE(eventually([&] {
            return app.startScreen().stage() == StartScreenState::Stage::Waiting && !app.synchronizing;
        })) << address.toStdString();
        return true;
    }

    BusRecorder heard{QORUDPBroadcastEvent::RAVOZU_HELLO};
};

// No time passes here, so each stranger is ignored the second time. The register is still heard at
// once, because a pause belongs to an address and not to the terminal as a whole.
TEST_F(Strangers, ThoseThatFailDoNotKeepTheRegisterWaiting)
{
    for (int number = 1; number <= 10; ++number) {
        EXPECT_TRUE(isHeard(stranger(number))) << number;
        EXPECT_FALSE(isHeard(stranger(number))) << number;
    }
    EXPECT_TRUE(app.startScreen().failed());

    synchronise();
    EXPECT_EQ(standIn.count("Settings"), 1);
}

// Each round ends with another failure of the same stranger, which sets the pause of the next
// round: heard after 1 s, it is then ignored until 2 s have passed, and so on.
TEST_F(Strangers, EachOneThatFailsDoublesItsOwnPause)
{
    const QString again = stranger(1);
    ASSERT_TRUE(isHeard(again));
    int newcomer = 2;
    for (const int seconds : {1, 2, 4, 8, 16, 30, 30}) {
        SCOPED_TRACE(seconds);
        // Newcomers fail in the meantime; they neither wait for it nor lengthen its pause.
        EXPECT_TRUE(isHeard(stranger(newcomer++)));
        clock.advance(std::chrono::seconds(seconds) - 1ms);
        EXPECT_FALSE(isHeard(again)) << "too early";
        clock.advance(1ms);
        EXPECT_TRUE(isHeard(again));
    }
}

TEST(FailurePauses, OnlyTheAddressesThatFailedLastArePaused)
{
    // FailurePauses is handed no clock but follows the ManualClock in existence; as this one is
    // not advanced, no pause runs out during the test.
    const ManualClock clock;
    FailurePauses pauses;
    for (int number = 0; number <= FailurePauses::MostAddresses; ++number)
        pauses.failed("10.0.0." + QString::number(number));
    EXPECT_FALSE(pauses.isPausing("10.0.0.0"));
    EXPECT_TRUE(pauses.isPausing("10.0.0.1"));
    EXPECT_TRUE(pauses.isPausing("10.0.0." + QString::number(FailurePauses::MostAddresses)));
}

TEST(FailurePauses, LastTheirTimeWhereverTheWallClockIsSet)
{
    for (const auto jump : {1h, -1h, 24h * 365, -24h * 365}) {
        SCOPED_TRACE(jump.count());
        ManualClock clock;
        FailurePauses pauses;
        pauses.failed("10.0.0.1");

        // Moves the wall clock without any time passing. Were the pause measured by it, a jump
        // ahead would end it at once and a jump back would prolong it.
        clock.setWallClock(clock.now().addSecs(std::chrono::seconds(jump).count()));
        clock.advance(FailurePauses::FirstPause - 1ms);
        EXPECT_TRUE(pauses.isPausing("10.0.0.1"));
        clock.advance(1ms);
        EXPECT_FALSE(pauses.isPausing("10.0.0.1"));
    }
}

TEST_F(StartPatience, AReplyAfterTheSilenceIsNotHeard)
{
    standIn.misbehave({.fault = Fault::Hold, .type = "Users", .carriedOut = true});
    announce();
    ASSERT_TRUE(eventually([&] { return standIn.heldCount() == 1; }));
    clock.advance(14999ms);
    EXPECT_FALSE(app.startScreen().failed());
    clock.advance(1ms);
    EXPECT_TRUE(app.startScreen().failed());

    standIn.release();
    // With the connections gone the late reply can no longer arrive, so the empty list is final
    // and not merely early.
    ASSERT_TRUE(eventually([&] { return standIn.connectionCount() == 0; }));
    EXPECT_TRUE(app.users.isEmpty());
}

} // namespace
} // namespace qor::test
