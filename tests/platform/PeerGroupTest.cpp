/*
 * Checks the datagrams of a peer group byte by byte, then lets whole groups talk over a loopback
 * network. Stations join as they are constructed and note what they hear as short words, so a test
 * can compare a conversation as one line of text. Delivery takes a while, so tests wait for a
 * condition before they go on, or settle before they claim that nothing came. Timeouts run on a
 * manual clock that the test advances.
 */
#include "platform/peers/PeerGroup.h"

#include "platform/time/ManualClock.h"
#include "support/LoopbackPeers.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

using Kind = PeerDatagram::Kind;

const QByteArray cafe = PeerDatagram::keyOf("cafe");

QByteArray fromStranger(Kind kind, const Record &envelope = {}, const QByteArray &group = cafe)
{
    return PeerDatagram{kind, group, QByteArray(PeerDatagram::SenderSize, 's'), envelope}.toBytes();
}

/// A message whose envelope is these very bytes.
QByteArray carrying(const QByteArray &envelope)
{
    // Byte 5 is the kind, and 3 stands for a direct message. A hello ends right after the sender,
    // so the bytes appended here take the place of the envelope.
    return fromStranger(Kind::Hello).replace(5, 1, "\x03") + envelope;
}

// Each step puts the same value into an array twice. Power 3 takes three arrays but unfolds to
// eight texts, and power 30 to about a thousand million.
Record unfoldingTo2ToThe(int power)
{
    Value value = "text";
    for (int i = 0; i < power; ++i)
        value = Array{value, value};
    return {{"id", value}};
}

TEST(PeerDatagram, HasAFixedForm)
{
    // The envelope is an AMF3 object with one dynamic field: 03 61 is the name "a", 04 07 the
    // integer 7, and the final 01 ends the fields.
    const QByteArray bytes =
        "QORP\x01\x03" + cafe + "ssssssssssssssss" + QByteArray::fromHex("0a0b01 0361 0407 01");
    const auto datagram = PeerDatagram::parse(bytes, cafe);
    ASSERT_TRUE(datagram);
    EXPECT_EQ(datagram->kind, Kind::DirectMessage);
    EXPECT_EQ(describe(datagram->envelope), "{a: 7}");
    EXPECT_EQ(datagram->toBytes(), bytes);
    // Every proper prefix must be refused, the empty one included.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(PeerDatagram::parse(bytes.left(size), cafe)) << size;
}

TEST(PeerDatagram, RefusesWhatIsMalformedOrForeign)
{
    // Each case departs from a well-formed datagram in one respect, so a refusal can be put down
    // to that. In the envelope that holds itself, 0a 00 refers back to object 0, the record being
    // read.
    const std::pair<const char *, QByteArray> cases[] = {
        {"another group", fromStranger(Kind::Hello, {}, PeerDatagram::keyOf("bar"))},
        {"another protocol", fromStranger(Kind::Hello).replace(0, 1, "X")},
        {"another version", fromStranger(Kind::Hello).replace(4, 1, "\x02")},
        {"an unknown kind", fromStranger(Kind::Posting).replace(5, 1, "\xff")},
        {"a hello with a tail", fromStranger(Kind::Hello) + "x"},
        {"no AMF3", carrying("\xff\xff")},
        {"no record", carrying(QByteArray::fromHex("0407"))},
        {"an envelope that holds itself", carrying(QByteArray::fromHex("0a0b01 0361 0a00 01"))},
        {"references that unfold to gigabytes", fromStranger(Kind::DirectMessage, unfoldingTo2ToThe(30))},
    };
    for (const auto &[name, bytes] : cases)
        EXPECT_FALSE(PeerDatagram::parse(bytes, cafe)) << name;
    // Sharing as such is allowed: this envelope is built like the one refused above, but unfolds
    // to only eight texts.
    EXPECT_TRUE(PeerDatagram::parse(fromStranger(Kind::DirectMessage, unfoldingTo2ToThe(3)), cafe));
}

// Members are initialised before the constructor's body runs, so the subscription is in place when
// the group is joined. It is declared after the list it appends to and is therefore destroyed
// first.
struct Station : PeerGroup {
    explicit Station(const QString &name = "cafe") { EXPECT_TRUE(join(name, PeerNetwork::configured())); }

    QStringList heard;
    Subscription notices = noticed.connect([this](const GroupNotice &notice) {
        // The value of notice.kind is the index here, so the order of the words must follow that
        // of the enumeration.
        const QStringList kinds{"connected", "disconnected", "direct", "posting"};
        heard.append(kinds[static_cast<int>(notice.kind)] + notice.envelope["id"].toString());
    });
};

// Both members outlive the stations, which are locals of the test bodies.
class PeerGroupTest : public testing::Test {
protected:
    ManualClock clock;
    LoopbackPeers network;
};

TEST_F(PeerGroupTest, MembersMeetTalkAndPartUnheardByAnotherGroup)
{
    Station outsider("bar");
    Station first;
    EXPECT_FALSE(first.sendToAllNeighbours({{"id", 0}}));
    {
        Station second;
        ASSERT_TRUE(eventually([&] { return first.neighbourCount() == 1 && second.neighbourCount() == 1; }));
        EXPECT_TRUE(second.sendToAllNeighbours({{"id", 1}}));
        // Waits for "connected" and "direct1" before the posting goes out, which fixes the order
        // compared below. Leaving the block destroys the second station, and the first must
        // notice.
        ASSERT_TRUE(eventually([&] { return first.heard.size() == 2; }));
        EXPECT_TRUE(second.post({{"id", 2}}));
    }
    ASSERT_TRUE(eventually([&] { return first.neighbourCount() == 0; }));
    EXPECT_EQ(first.heard.join(' '), "connected direct1 posting2 disconnected");
    settle();
    EXPECT_TRUE(outsider.heard.isEmpty());
}

TEST_F(PeerGroupTest, NextNeighboursFormARingInAddressOrder)
{
    Station stations[3];
    // The map sorts the stations by peer id, the order in which the ring is expected to run.
    // Places 1, 2 and 3 each send their number onwards, so the first hears 3, the second 1 and the
    // third 2.
    std::map<QString, Station *> ring;
    for (Station &station : stations) {
        ASSERT_TRUE(eventually([&] { return station.neighbourCount() == 2; }));
        // Both neighbours have been announced by now, so only the direct messages remain to be
        // compared.
        station.heard.clear();
        ring[station.peerId()] = &station;
    }
    int place = 0;
    for (const auto &[id, station] : ring)
        station->sendToNextNeighbour({{"id", ++place}});

    QStringList heard;
    for (const auto &entry : ring) {
        ASSERT_TRUE(eventually([&] { return !entry.second->heard.isEmpty(); }));
        heard += entry.second->heard;
    }
    EXPECT_EQ(heard.join(' '), "direct3 direct1 direct2");
}

TEST_F(PeerGroupTest, ASilentNeighbourTimesOutWhileALivingOneStays)
{
    Station station;
    const Station living;
    // The two malformed datagrams must not count as neighbours. The hello does, from a sender that
    // never speaks again, which makes two together with the living station.
    network.multicast("garbage");
    network.multicast({});
    network.multicast(fromStranger(Kind::Hello));
    ASSERT_TRUE(eventually([&] { return station.neighbourCount() == 2; }));

    // Exactly the allowed silence is still tolerated, and one more heartbeat drops the stranger.
    // The living station keeps its place because it goes on sending.
    clock.advance(PeerGroup::Heartbeat * PeerGroup::SilentBeatsAllowed);
    EXPECT_EQ(station.neighbourCount(), 2);
    clock.advance(PeerGroup::Heartbeat);
    EXPECT_EQ(station.heard.join(' '), "connected connected disconnected");
}

/// Peer ids cost nothing, so one host can name as many neighbours as there is room for. It keeps no other
/// host out: the newcomer takes the place of one of its neighbours, and it names no more.
TEST_F(PeerGroupTest, AHostThatNamesEveryNeighbourKeepsNoOtherHostOut)
{
    Station station;
    LoopbackHost flooder;
    int named = 0;
    const auto nameMore = [&](int count) {
        for (const int last = named + count; named < last; ++named)
            flooder.multicast(
                PeerDatagram{Kind::Hello, cafe, QByteArray::number(named).rightJustified(16, 'f')}.toBytes());
    };
    // Names go out in batches, and each is awaited before the next. The minimum is needed because
    // the last batch may overshoot the limit.
    while (station.neighbourCount() < PeerGroup::MostNeighbours) {
        nameMore(50);
        ASSERT_TRUE(eventually(
            [&] { return station.neighbourCount() >= std::min(named, PeerGroup::MostNeighbours); }));
    }
    nameMore(20);
    settle();
    ASSERT_EQ(station.neighbourCount(), PeerGroup::MostNeighbours);
    station.heard.clear();

    Station newcomer;
    ASSERT_TRUE(eventually([&] { return newcomer.neighbourCount() == 1; }));
    EXPECT_TRUE(newcomer.sendToAllNeighbours({{"id", 1}}));
    ASSERT_TRUE(eventually([&] { return station.heard.contains("direct1"); }));
    nameMore(20);
    settle();
    EXPECT_EQ(station.neighbourCount(), PeerGroup::MostNeighbours);
    // One flooded name gives way, the newcomer takes its place and is heard. The twenty names sent
    // after that change nothing, or further notices would appear here.
    EXPECT_EQ(station.heard.join(' '), "disconnected connected direct1");
}

TEST_F(PeerGroupTest, AnUnknownInterfaceIsNotReplacedByAnother)
{
    PeerGroup group;
    // The port is the configured one, so the interface name is the only thing wrong. After the
    // failed join a posting must fail as well.
    EXPECT_FALSE(group.join("cafe", {"no-such-interface", PeerNetwork::configured().port, 0}));
    EXPECT_FALSE(group.post({}));
}

} // namespace
} // namespace qor::test
