#include "fuzz/Fuzzer.h"
#include "platform/amf3/Decoder.h"
#include "platform/value/Cycles.h"
#include "platform/value/DeepCopy.h"
#include "platform/value/Dump.h"
#include "platform/value/Json.h"
#include "standin/venue/Demo.h"

namespace qor::fuzz {
namespace {

std::optional<Value> decodeInPieces(QByteArrayView bytes, amf3::Cycles cycles)
{
    const qsizetype pieceSize = 1 + bytes.size() % 7;
    amf3::Decoder decoder(cycles);
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        decoder.feed(bytes.sliced(at, std::min(pieceSize, bytes.size() - at)));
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

void use(const Value &value)
{
    const Value copy = deepCopy(value);
    Walk walk;
    std::vector<const void *> path;
    if (!expandsBeyond(copy, walk, path)) {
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
    const std::optional<Value> pieced = decodeInPieces(input, cycles);
    if (!whole && !pieced)
        return;
    if (!whole || !pieced || amf3::encode(*whole) != amf3::encode(*pieced))
        qFatal("The pieces decode to something else than the whole");
    use(*whole);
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
