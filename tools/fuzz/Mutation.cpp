/*
 * Decodes a value, swaps one randomly chosen member for something else and encodes the result. The
 * replacement is picked first, from a list of awkward constants or from the value itself, and a
 * second walk down the tree then decides where it goes. All random choices draw on one generator
 * made from the seed, so the same bytes and seed give the same mutation.
 */
#include "fuzz/Mutation.h"

#include "platform/amf3/Amf3.h"
#include "platform/value/Numbers.h"

#include <QRandomGenerator>

#include <climits>

namespace qor::fuzz {
namespace {

// Sets the odds of stopping early: one in 6 at each level when picking a member, one in 36 when
// placing the replacement, so that the placing usually goes deeper.
constexpr int MostLevels = 6;

Values awkwardValues()
{
    const double infinity = std::numeric_limits<double>::infinity();
    Values values{{}, nullptr, true, false, Record(), Array(), List(), QByteArray("\xFF"), Date{}};
    for (const double number : {0.,
                                -0.,
                                1.,
                                -1.,
                                2.,
                                3.,
                                4.,
                                5.,
                                0.005,
                                101.,
                                1e21,
                                1e308,
                                -1e308,
                                5e-324,
                                double(INT_MAX),
                                double(INT_MIN),
                                0x1p63,
                                infinity,
                                -infinity,
                                numbers::NaN})
        values.emplace_back(number);
    for (const char *text : {"", " ", "\n", "-", "1e999", "1.234,5", "0x10", "<b>&", "%1##NUM##", "(",
                             "0000-00-00 00:00:00", "9999-12-31 23:59:59"})
        values.emplace_back(text);
    return values;
}

// The items must not be empty. The result refers into them, so with a temporary it has to be
// copied within the same expression, as replaceMember does with the chosen key.
template <typename Items>
auto &anyOf(Items &&items, QRandomGenerator &random)
{
    return items[random.bounded(int(items.size()))];
}

Value anyMember(const Value &value, QRandomGenerator &random)
{
    const Values members = value.isRecord() ? value.asRecord().values() : value.items();
    if (members.empty() || random.bounded(MostLevels) == 0)
        return value;
    return anyMember(anyOf(members, random), random);
}

/// Builds new containers along the way down, so the replacement never comes to contain itself.
Value replaceMember(const Value &value, const Value &replacement, QRandomGenerator &random)
{
    // This can hit at the very top, in which case the whole value gives way to the replacement.
    if (random.bounded(MostLevels * MostLevels) == 0)
        return replacement;
    if (Values items = value.items(); !items.empty()) {
        Value &item = anyOf(items, random);
        item = replaceMember(item, replacement, random);
        return value.isArray() ? Value(Array(items)) : Value(List(items));
    }
    // A value with neither items nor fields ends the walk and is itself replaced.
    const Record fields = value.asRecord();
    if (fields.keys().empty())
        return replacement;

    Record changed;
    const QString chosen = anyOf(fields.keys(), random);
    for (const QString &key : fields.keys())
        changed.set(key, key == chosen ? replaceMember(fields[key], replacement, random) : fields[key]);
    return changed;
}

/// A member that costs little on the wire and much once read: a long text, or a list that holds one member
/// many times, which the encoder writes as references to it.
Value swollen(const Value &member, QRandomGenerator &random)
{
    // From 2 to 1024, since the upper bound of 11 is excluded. A text of 10 characters repeated
    // 1024 times is cut from 10240 to 4000.
    const int times = 1 << random.bounded(1, 11);
    if (member.isText() && random.bounded(2))
        return member.toString().repeated(times).left(4000);
    return List(Values(times, member));
}

} // namespace

QByteArray mutateValue(QByteArrayView bytes, unsigned seed)
{
    const std::optional<Value> value = amf3::decode(bytes);
    if (!value)
        return {};
    QRandomGenerator random(seed);
    const Values awkward = awkwardValues();
    Value replacement;
    // Two cases in eight reuse a part of the value itself; the other six take an awkward constant.
    switch (random.bounded(8)) {
    case 0:
        replacement = anyMember(*value, random);
        break;
    case 1:
        replacement = swollen(anyMember(*value, random), random);
        break;
    default:
        replacement = anyOf(awkward, random);
    }
    return amf3::encode(replaceMember(*value, replacement, random));
}

} // namespace qor::fuzz
