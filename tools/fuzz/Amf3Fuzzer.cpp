#include "fuzz/Fuzzer.h"
#include "platform/amf3/Decoder.h"
#include "platform/value/Cycles.h"
#include "platform/value/DeepCopy.h"
#include "platform/value/Dump.h"
#include "platform/value/Json.h"
#include "standin/venue/Demo.h"

#include <QSet>

namespace qor::fuzz {
namespace {

void feedInPieces(amf3::Decoder &decoder, QByteArrayView bytes)
{
    const qsizetype pieceSize = 1 + bytes.size() % 7;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        decoder.feed(bytes.sliced(at, std::min(pieceSize, bytes.size() - at)));
}

std::optional<Value> decodeInPieces(QByteArrayView bytes, amf3::Cycles cycles, qsizetype *weight = nullptr)
{
    amf3::Decoder decoder(cycles);
    feedInPieces(decoder, bytes);
    if (weight)
        *weight = decoder.weight();
    return decoder.state() == amf3::Decoder::State::Complete ? std::optional(decoder.take()) : std::nullopt;
}

/// What the walk of a value may meet before it is taken to expand too far.
struct Walk {
    qsizetype members = 100'000;
    qsizetype characters = 2'000'000;
    bool metACycle = false; ///< JSON writes a cycle out until its depth runs out, which takes long.
};

/// Whether the value, walked as a tree that stops at a cycle, has more members or characters of text than
/// the walk allows. The decoder lets references expand to millions of members, and a text to 32 Mi
/// characters, and writing those out under the sanitizers takes longer than a run may.
bool expandsBeyond(const Value &value, Walk &walk, std::vector<const void *> &path)
{
    if (--walk.members < 0 || (value.isText() && (walk.characters -= value.toString().size()) < 0))
        return true;
    const void *identity = value.identity();
    if (!identity)
        return false;
    if (std::ranges::find(path, identity) != path.end()) {
        walk.metACycle = true;
        return false;
    }
    path.push_back(identity);
    const Values members = value.isRecord() ? value.asRecord().values() : value.items();
    const bool beyond =
        std::ranges::any_of(members, [&](const Value &member) { return expandsBeyond(member, walk, path); });
    path.pop_back();
    return beyond;
}

/// What the distinct texts in the value weigh, each once. The copy writes each in full where it first meets
/// it, where the value may have taken it from a name that it does not hold, as a class name.
qsizetype textsWeight(const Value &value)
{
    QSet<QString> texts;
    QSet<const void *> met;
    std::vector<Value> next{value};
    while (!next.empty()) {
        const Value each = next.back();
        next.pop_back();
        if (each.isText())
            texts.insert(each.toString());
        if (!each.identity() || met.contains(each.identity()))
            continue;
        met.insert(each.identity());
        const Values members = each.isRecord() ? each.asRecord().values()
                               : each.isList() ? each.asList().source()
                                               : each.items();
        next.insert(next.end(), members.begin(), members.end());
        if (each.isArray())
            std::ranges::copy(each.asArray().members().values(), std::back_inserter(next));
    }
    qsizetype weight = 0;
    for (const QString &text : texts)
        weight += text.isEmpty() ? 0 : 54 + 2 * text.size();
    return weight;
}

/// Writes the items (or the value alone) as a list's copy is written, and reads them back as it is read: what
/// was taken comes back equal, item by item, and weighs no more than it did as it was taken, but for its
/// texts written once each.
void copyBack(const Value &value, amf3::Cycles cycles, qsizetype weight)
{
    const Values items = value.isSequence() ? value.items() : Values{value};
    amf3::ArrayWriter writer(std::ssize(items));
    QByteArray bytes;
    for (const Value &item : items) {
        writer.write(item);
        bytes += writer.takeBytes();
    }
    bytes += writer.takeBytes(); // The head, when there are no items.
    amf3::Decoder decoder(cycles);
    decoder.trustReferences();
    feedInPieces(decoder, bytes);
    if (decoder.state() != amf3::Decoder::State::Complete)
        qFatal("A list's copy cannot be read back: %s", qPrintable(decoder.error()));
    // A value that is not a sequence is written as the one item of an array, which weighs that much more.
    constexpr qsizetype wrapping = 136 + 32;
    if (cycles == amf3::Cycles::Cut
        && decoder.weight() > weight + (value.isSequence() ? 0 : wrapping) + textsWeight(value))
        qFatal("A list's copy weighs %lld, more than the %lld that it was", qlonglong(decoder.weight()),
               qlonglong(weight));
    const Value back = decoder.take();
    if (std::ssize(back.items()) != std::ssize(items))
        qFatal("A list's copy has another number of items");
    for (qsizetype i = 0; i < std::ssize(items); ++i) {
        if (amf3::encode(items[i]) != amf3::encode(back.items()[i]))
            qFatal("A list's copy gives back another item");
    }
    breakCycles(back);
}

void use(const Value &value, amf3::Cycles cycles, qsizetype weight)
{
    const Value copy = deepCopy(value);
    Walk walk;
    std::vector<const void *> path;
    if (!expandsBeyond(copy, walk, path)) {
        copyBack(value, cycles, weight);
        dump(copy);
        if (!walk.metACycle)
            std::ignore = json::encode(copy);
    }
    std::ignore = copy.toString();
    std::ignore = copy.toNumber();
    if (!amf3::decode(amf3::encode(copy)))
        qFatal("What was encoded does not decode");
    breakCycles(copy);
}

void decode(const QByteArray &input, amf3::Cycles cycles)
{
    const std::optional<Value> whole = amf3::decode(input, cycles);
    qsizetype weight = 0;
    const std::optional<Value> pieced = decodeInPieces(input, cycles, &weight);
    if (!whole && !pieced)
        return;
    if (!whole || !pieced || amf3::encode(*whole) != amf3::encode(*pieced))
        qFatal("The pieces decode to something else than the whole");
    use(*whole, cycles, weight);
    if (cycles == amf3::Cycles::Keep) {
        breakCycles(*whole);
        breakCycles(*pieced);
    }
}

} // namespace

QByteArrayList seeds()
{
    const Record shared{{"name", "Čaj"}, {"price", 1.6}};
    const Array scalars{nullptr, true, -1, 1 << 27, 0.5, "", QByteArray("bytes"), Date{1}};
    // References that each count the whole text again.
    const Record named{{"name", QString(500, u'n')}};
    const Array swollen{Array(Values(8, QString(500, u't'))), Array(Values(20, List(Values(20, named))))};
    return {
        amf3::encode(scalars), amf3::encode(Record{{"rows", List{shared, shared}}, {"again", shared}}),
        amf3::encode(standin::demo::venue().payments), amf3::encode(swollen),
        // What the encoder never writes.
        QByteArray::fromHex("09 03 01 0900"), // An array that holds itself.
        QByteArray::fromHex("09 03 0361 0401 01 0402"), // An array with a named member.
        QByteArray::fromHex("0A 13 0343 0361 0401"), // A sealed object.
        QByteArray::fromHex("11 03 00 060361 0401"), // A dictionary.
        QByteArray::fromHex("0D 03 00 00000001"), // Vectors.
        QByteArray::fromHex("0F 03 00 3FF0000000000000"), QByteArray::fromHex("10 03 00 01 0401"),
        QByteArray::fromHex("0B 09 3C612F3E"), // XML.
        QByteArray::fromHex("09 07 01 0B 09 3C612F3E 0B 02 0B 02"), // XML, referenced.
    };
}

void run(const QByteArray &input)
{
    decode(input, amf3::Cycles::Cut);
    decode(input, amf3::Cycles::Keep);
}

} // namespace qor::fuzz
