/*
 * Feeds arbitrary bytes to a logged-in terminal through its peer group, with seeds that are
 * datagram heads, envelopes and the two joined. Each run gives the terminal a new group member,
 * waits until it has joined and then offers the input in two forms, so the terminal is shared
 * between inputs while the membership is not.
 */
#include "fuzz/Fuzzer.h"
#include "fuzz/LoggedInTerminal.h"
#include "platform/amf3/Amf3.h"
#include "platform/peers/PeerDatagram.h"
#include "services/peers/GroupMessages.h"
#include "support/Waiting.h"

namespace qor::fuzz {
namespace {

using Kind = PeerDatagram::Kind;
namespace demo = standin::demo;

constexpr qsizetype HeadSize = 6 + PeerDatagram::GroupKeySize + PeerDatagram::SenderSize;

QByteArray groupKey()
{
    return PeerDatagram::keyOf(GroupMessages::groupName(demo::VenueId));
}

// Serialises a datagram without a body and keeps the first HeadSize bytes, so that an envelope can
// be appended directly.
QByteArray head(Kind kind)
{
    return PeerDatagram{kind, groupKey(), QByteArray(PeerDatagram::SenderSize, 'k')}.toBytes().first(
        HeadSize);
}

// Bytes that do not parse for this group are dropped here and never reach the terminal.
void deliver(test::Terminal &terminal, const QByteArray &datagram)
{
    if (PeerDatagram::parse(datagram, groupKey()))
        terminal.peers.multicast(datagram);
}

} // namespace

QByteArrayList seeds()
{
    const Record finished{{"app_uid", demo::TerminalId},
                          {"user_id", demo::Manager.id},
                          {"time", "18:05"},
                          {"description", "S2 [Salon]"},
                          {"user_name", demo::Cook.name}};
    const std::pair<QString, Value> messages[] = {{GroupMessages::Welcome, nullptr},
                                                  {GroupMessages::Accepted, Record{{"id", "1"}}},
                                                  {GroupMessages::OrderFinished, finished}};
    QByteArrayList seeds{head(Kind::Hello), head(Kind::Goodbye)};
    for (const auto &[message, payload] : messages) {
        // The bare envelope serves the second delivery in run, which puts a head before it; the
        // joined forms serve the first.
        const QByteArray envelope = amf3::encode(GroupMessages::envelope("Kitchen", message, payload, "1"));
        seeds << envelope << head(Kind::DirectMessage) + envelope << head(Kind::Posting) + envelope;
    }
    return seeds;
}

/// As a whole datagram, and as the envelope of a direct message.
void run(const QByteArray &input)
{
    test::Terminal &terminal = loggedInTerminal();
    // A member drops the repeats of a message, which most inputs would be to one that stayed.
    terminal.app.LNET = std::make_unique<LocalNet>(terminal.app);
    // Nothing may be sent before the new member has joined, or it would miss the input.
    if (!test::eventually([&] { return terminal.app.LNET->isJoined(); }))
        qFatal("The terminal cannot join its group");

    deliver(terminal, input);
    deliver(terminal, head(Kind::DirectMessage) + input);
    test::settle();
}

} // namespace qor::fuzz
