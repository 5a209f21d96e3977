/*
 * Converts peer datagrams to bytes and back at fixed offsets. parse() makes the cheap checks of
 * length, preamble and group key first, and decodes an envelope only for the kinds that carry one.
 * A decoded envelope must also pass fits(), which limits its depth and its expanded size.
 */
#include "platform/peers/PeerDatagram.h"

#include "platform/amf3/Decoder.h"

#include <QCryptographicHash>

#include <algorithm>

namespace qor {
namespace {

constexpr QByteArrayView Preamble = "QORP\x01";
// The offsets come to 5, 6, 38 and 54, so a hello or goodbye is exactly 54 bytes long.
constexpr qsizetype KindAt = Preamble.size();
constexpr qsizetype GroupKeyAt = KindAt + 1;
constexpr qsizetype SenderAt = GroupKeyAt + PeerDatagram::GroupKeySize;
constexpr qsizetype EnvelopeAt = SenderAt + PeerDatagram::SenderSize;

constexpr int DeepestEnvelope = 32;
constexpr qsizetype LargestEnvelope = 256 * 1024;

bool carriesEnvelope(PeerDatagram::Kind kind)
{
    return kind == PeerDatagram::Kind::DirectMessage || kind == PeerDatagram::Kind::Posting;
}

/// References let a few bytes stand for gigabytes of text, which would be written out as soon as someone
/// compares or shows a member. So count the value as it reads, not as it was sent.
bool fits(const Value &value, qsizetype &room, int depth = 0)
{
    // The room is shared by the whole tree. A record with one text of 10 characters uses 1 + 11 =
    // 12, and the 1 makes even empty members count.
    room -=
        1 + (value.isText() ? value.toString().size() : 0) + (value.isBytes() ? value.asBytes().size() : 0);
    if (room < 0 || depth > DeepestEnvelope)
        return false;
    const auto fitsBelow = [&](const Value &member) { return fits(member, room, depth + 1); };
    return value.isRecord() ? std::ranges::all_of(value.asRecord().values(), fitsBelow)
                            : std::ranges::all_of(value.items(), fitsBelow);
}

std::optional<Record> parseEnvelope(QByteArrayView bytes)
{
    amf3::Decoder decoder;
    // A datagram has no continuation, so a value that is still incomplete is refused.
    if (decoder.feed(bytes) != amf3::Decoder::State::Complete || decoder.sawCycle())
        return std::nullopt;
    const Value envelope = decoder.take();
    qsizetype room = LargestEnvelope;
    if (!envelope.isRecord() || !fits(envelope, room))
        return std::nullopt;
    return envelope.asRecord();
}

} // namespace

QByteArray PeerDatagram::keyOf(const QString &groupName)
{
    return QCryptographicHash::hash(groupName.toUtf8(), QCryptographicHash::Sha256);
}

std::optional<PeerDatagram> PeerDatagram::parse(const QByteArray &bytes, const QByteArray &groupKey)
{
    if (bytes.size() < EnvelopeAt || !bytes.startsWith(Preamble)
        || bytes.mid(GroupKeyAt, GroupKeySize) != groupKey)
        return std::nullopt;

    PeerDatagram datagram{Kind(bytes[KindAt]), groupKey, bytes.mid(SenderAt, SenderSize)};
    const QByteArrayView rest = QByteArrayView(bytes).sliced(EnvelopeAt);
    if ((datagram.kind == Kind::Hello || datagram.kind == Kind::Goodbye) && rest.isEmpty())
        return datagram;

    // The kind byte was cast unchecked. An unknown kind gets no envelope here and is refused, as
    // is a hello with bytes after its header.
    const auto envelope = carriesEnvelope(datagram.kind) ? parseEnvelope(rest) : std::nullopt;
    if (!envelope)
        return std::nullopt;
    datagram.envelope = *envelope;
    return datagram;
}

QByteArray PeerDatagram::toBytes() const
{
    // groupKey and sender must have their full sizes, or everything behind them shifts.
    const QByteArray header = Preamble.toByteArray() + char(kind) + groupKey + sender;
    return carriesEnvelope(kind) ? header + amf3::encode(envelope) : header;
}

} // namespace qor
