#include "platform/amf3/Parser.h"

#include "platform/value/Cycles.h"

#include <QSet>
#include <QtEndian>

namespace qor::amf3 {
namespace {

// One byte on the wire can cost many in memory. Each limit is far beyond the largest venue.
constexpr size_t maxDepth = 256;
/// Values, each counted every time that it is used, as a reference to a container counts all inside it.
constexpr qsizetype maxValues = 8'000'000;
/// Characters of text that references repeat, beyond those that came as bytes: a text sent once may be
/// referenced everywhere. What came as bytes the length of a reply bounds.
constexpr qsizetype maxUnfoldedText = 32 * 1024 * 1024;
// Roughly the bytes that a decoded value holds, as measured with lists of records, numbers and texts: a value
// in its container, an item of a list (which has its own copy of the items, beside the array that they came
// in), a container itself, and a text that came as bytes with its characters.
constexpr qsizetype valueWeight = 32;
constexpr qsizetype listItemWeight = 24;
constexpr qsizetype containerWeight = 136;
constexpr qsizetype textWeight = 54;
constexpr qsizetype characterWeight = 2;
constexpr qsizetype maxShapes = 1'000'000;
constexpr qsizetype maxNameLength = 1024;

QString textOf(QByteArrayView utf8)
{
    // Qt takes a leading U+FEFF for a byte-order mark and drops it.
    const QString text = QString::fromUtf8(utf8);
    return utf8.startsWith("\xef\xbb\xbf") ? QChar(QChar::ByteOrderMark) + text : text;
}

} // namespace

Parser::Spent Parser::Spent::operator-(const Spent &other) const
{
    return {values - other.values, text - other.text, weight - other.weight};
}

Parser::Object::Object(Value value, bool open, const Spent &inside)
    : value(std::move(value))
    , weight(inside.weight)
    , values(static_cast<qint32>(inside.values))
    , text(static_cast<qint32>(inside.text))
    , open(open)
{
}

void Parser::Object::close(const Spent &inside)
{
    open = false;
    weight = inside.weight;
    values = static_cast<qint32>(inside.values);
    text = static_cast<qint32>(inside.text);
}

Parser::Parser(Cycles cycles)
    : m_cycles(cycles)
{
    // A frame must stay in place while a container inside it opens.
    m_frames.reserve(maxDepth);
}

Parser::~Parser()
{
    if (!m_sawCycle || m_cycles == Cycles::Cut)
        return;
    Array abandoned;
    for (Object &object : m_objects)
        abandoned.append(std::move(object.value));
    breakCycles(abandoned);
}

QByteArrayView Parser::parse(QByteArrayView bytes)
{
    Input input(bytes);
    while (m_state == Decoder::State::Incomplete) {
        const Input tokenStart = input;
        if (!step(input))
            return tokenStart.rest();
        if (m_frames.empty()
            && (!m_sawCycle || m_cycles == Cycles::Cut || !m_limitsUnfolding || walksWithinLimits()))
            m_state = Decoder::State::Complete;
    }
    return input.rest();
}

Value Parser::take()
{
    if (m_state != Decoder::State::Complete)
        return {};
    Value value = std::move(m_values.front());
    // What the value leaves out, as a dictionary's key that is a container or the value of a key that
    // repeats, is freed with the decoder's tables, unless a kept cycle holds it.
    if (m_sawCycle && m_cycles == Cycles::Keep) {
        Values made;
        made.reserve(m_objects.size());
        for (Object &object : m_objects)
            made.push_back(std::move(object.value));
        emptyUnreached(value, made);
    }
    m_objects.clear();
    return value;
}

bool Parser::step(Input &input)
{
    if (m_frames.empty())
        return readValue(input);

    Frame &frame = m_frames.back();
    switch (frame.expect) {
    case Expect::SealedName:
        return readSealedName(input, frame);
    case Expect::CountedValue:
        return readCountedValue(input, frame);
    case Expect::MemberName:
        return readMemberName(input, frame);
    default:
        return readMemberValue(input, frame);
    }
}

bool Parser::readSealedName(Input &input, Frame &frame)
{
    if (frame.remaining == 0) {
        m_traits.push_back({.shape = frame.shape, .dynamic = frame.dynamic});
        frame.remaining = frame.shape->size;
        frame.expect = Expect::CountedValue;
        return true;
    }
    String *name = nullptr;
    if (!readString(input, name))
        return false;
    --frame.remaining;
    return addName(frame, *name);
}

bool Parser::readCountedValue(Input &input, Frame &frame)
{
    if (frame.remaining > 0) {
        if (!readValue(input))
            return false;
        --frame.remaining;
        return true;
    }
    if (!frame.dynamic)
        return close();
    frame.expect = Expect::MemberName;
    return true;
}

bool Parser::readMemberName(Input &input, Frame &frame)
{
    String *name = nullptr;
    if (!readString(input, name))
        return false;
    if (name != &m_emptyString) {
        frame.expect = Expect::MemberValue;
        return addName(frame, *name);
    }
    // The named members end an object, but come before the elements of an array.
    if (frame.container == Container::Object)
        return close();
    frame.expect = Expect::CountedValue;
    return true;
}

bool Parser::readMemberValue(Input &input, Frame &frame)
{
    if (!readValue(input))
        return false;
    frame.expect = Expect::MemberName;
    return true;
}

bool Parser::addName(Frame &frame, String &name)
{
    if (name.nameId < 0) {
        if (name.text.size() > maxNameLength)
            return fail("a field name is too long");
        name.nameId = m_shapes.nameId(name.text);
    }
    frame.shape = m_shapes.extended(frame.shape, name.nameId);
    return m_shapes.count() <= maxShapes || fail("too many field names");
}

bool Parser::readValue(Input &input)
{
    quint8 byte = 0;
    if (!input.readByte(byte))
        return false;

    switch (const auto marker = Marker(byte)) {
    case Marker::Undefined:
        return push({});
    case Marker::Null:
        return push(nullptr);
    case Marker::False:
    case Marker::True:
        return push(marker == Marker::True);
    case Marker::Integer:
        return readInteger(input);
    case Marker::Double:
        return readDouble(input);
    case Marker::String:
        return readText(input);
    default:
        return marker <= Marker::Dictionary ? readReferable(input, marker) : fail("unknown type marker");
    }
}

bool Parser::readInteger(Input &input)
{
    quint32 bits = 0;
    if (!input.readU29(bits))
        return false;
    const auto number = static_cast<qint32>(bits);
    return push(number < integerLimit ? number : number - 2 * integerLimit);
}

bool Parser::readDouble(Input &input)
{
    QByteArrayView bytes;
    return input.readBytes(sizeof(double), bytes) && push(qFromBigEndian<double>(bytes.data()));
}

bool Parser::readText(Input &input)
{
    String *string = nullptr;
    const qsizetype stringsBefore = std::ssize(m_strings);
    if (!readString(input, string))
        return false;
    return spendText(string->text.size(), std::ssize(m_strings) > stringsBefore) && push(string->text);
}

/// This enters a new string into the table, so it must be the last read of its token.
bool Parser::readString(Input &input, String *&string)
{
    quint32 header = 0;
    if (!input.readU29(header))
        return false;
    const quint32 number = header >> 1;
    if (!(header & inlineBit)) {
        if (number >= m_strings.size())
            return fail("bad string reference");
        string = &m_strings[number];
        return true;
    }

    QByteArrayView bytes;
    if (!input.readBytes(number, bytes))
        return false;
    string = bytes.isEmpty() ? &m_emptyString : &m_strings.emplace_back(String{textOf(bytes)});
    return true;
}

bool Parser::readReferable(Input &input, Marker marker)
{
    quint32 header = 0;
    if (!input.readU29(header))
        return false;
    const quint32 number = header >> 1;
    if (!(header & inlineBit))
        return readReference(number);

    switch (marker) {
    case Marker::Object:
        return readObject(input, header);
    case Marker::Array:
        return open(Array(), {Container::Array, Expect::MemberName, number});
    case Marker::IntVector:
        return readNumberVector<qint32>(input, number);
    case Marker::UintVector:
        return readNumberVector<quint32>(input, number);
    case Marker::DoubleVector:
        return readNumberVector<double>(input, number);
    case Marker::ObjectVector:
        return readObjectVector(input, number);
    case Marker::Dictionary:
        return readDictionary(input, number);
    default:
        return readLeaf(input, marker, marker == Marker::Date ? sizeof(double) : number);
    }
}

bool Parser::readReference(quint32 index)
{
    if (index >= m_objects.size())
        return fail("bad object reference");
    Object &object = m_objects[index];
    if (object.lentTo >= 0)
        object.value.asArray().items() = m_objects[std::exchange(object.lentTo, -1)].value.asList().source();
    m_sawCycle |= object.open;
    object.referencedOpen |= object.open;
    // One still open is cut, or closes a cycle that is measured once the value is whole.
    if (!spend(object.inside()) || !reach(object.open ? 0 : object.height))
        return false;
    return object.open && m_cycles == Cycles::Cut ? push(nullptr) : push(object.value);
}

bool Parser::readLeaf(Input &input, Marker marker, qsizetype length)
{
    QByteArrayView bytes;
    if (!input.readBytes(length, bytes))
        return false;
    if (marker == Marker::Date)
        return pushReferable(Date{qFromBigEndian<double>(bytes.data())}, {});
    if (marker == Marker::ByteArray) {
        const Spent inside{0, 0, textWeight + bytes.size()};
        return spend(inside) && pushReferable(bytes.toByteArray(), inside);
    }
    const QString text = textOf(bytes);
    const Spent before = m_spent;
    return spendText(text.size(), true) && pushReferable(text, m_spent - before);
}

template <typename Number>
bool Parser::readNumberVector(Input &input, quint32 count)
{
    quint8 fixedLength = 0;
    QByteArrayView bytes;
    const Spent inside{count, 0, count * valueWeight + containerWeight};
    if (!input.readByte(fixedLength) || !input.readBytes(count * sizeof(Number), bytes) || !spend(inside))
        return false;

    Values numbers;
    numbers.reserve(count);
    for (const char *next = bytes.begin(); next != bytes.end(); next += sizeof(Number))
        numbers.emplace_back(qFromBigEndian<Number>(next));
    return pushReferable(Array(std::move(numbers)), inside, 1);
}

bool Parser::readObjectVector(Input &input, quint32 count)
{
    quint8 fixedLength = 0;
    String *typeName = nullptr;
    return input.readByte(fixedLength) && readString(input, typeName)
           && open(Array(), {Container::Array, Expect::CountedValue, count});
}

bool Parser::readDictionary(Input &input, quint32 count)
{
    quint8 weakKeys = 0;
    return input.readByte(weakKeys)
           && open(Record(), {Container::Dictionary, Expect::CountedValue, 2 * count});
}

bool Parser::readObject(Input &input, quint32 header)
{
    if (!(header & inlineTraitsBit)) {
        const quint32 index = header >> 2;
        return index < m_traits.size() ? openObject(m_traits[index]) : fail("bad traits reference");
    }

    String *className = nullptr;
    if (!readString(input, className))
        return false;
    if (header & externalizableBit)
        return openObject(m_traits.emplace_back(Traits{.shape = m_shapes.empty(), .externalizable = true}));
    return open(Record(), {Container::Object, Expect::SealedName, header >> 4, (header & dynamicBit) != 0});
}

bool Parser::openObject(const Traits &traits)
{
    if (traits.externalizable)
        return open(List(), {Container::List, Expect::CountedValue, 1});
    return open(Record(),
                {Container::Object, Expect::CountedValue, traits.shape->size, traits.dynamic, traits.shape});
}

bool Parser::open(Value container, Frame frame)
{
    if (m_frames.size() == maxDepth)
        return fail("nested too deeply");
    if (!frame.shape)
        frame.shape = m_shapes.empty();
    frame.object = m_objects.size();
    frame.firstValue = m_values.size();
    frame.before = m_spent;
    m_frames.push_back(frame);
    m_objects.emplace_back(std::move(container), true, Spent());
    return spend({0, 0, containerWeight});
}

bool Parser::close()
{
    const Frame frame = m_frames.back();
    m_frames.pop_back();
    Object &object = m_objects[frame.object];
    object.height = frame.height;
    if (!reach(frame.height) || !fill(object.value, frame))
        return false;
    // What a list's own copy of its items costs, as filling it spends, a reference to it costs too.
    object.close(m_spent - frame.before);
    return push(object.value);
}

bool Parser::fill(const Value &container, const Frame &frame)
{
    switch (frame.container) {
    case Container::Object:
        container.asRecord().assign(m_shapes.keysOf(frame.shape), takeValues(frame.firstValue));
        return true;
    case Container::Array:
        return fillArray(container.asArray(), frame);
    case Container::List:
        return fillList(container.asList(), takeValues(frame.firstValue).front(), frame.object);
    default:
        return fillDictionary(container.asRecord(), takeValues(frame.firstValue));
    }
}

bool Parser::fillArray(Array array, const Frame &frame)
{
    array.items() = takeValues(frame.firstValue + frame.shape->size);
    if (frame.shape->size > 0)
        array.members().assign(m_shapes.keysOf(frame.shape), takeValues(frame.firstValue));
    return true;
}

bool Parser::fillList(List list, const Value &wrapped, size_t object)
{
    if (!wrapped.isSequence())
        return fail("an externalizable object wraps no array");
    // Many lists may wrap one large array by reference, and each gets its own items.
    const qsizetype items = std::ssize(wrapped.items());
    if (!spend({items, 0, items * listItemWeight}))
        return false;
    Object *array = qsizetype(object) + 1 < m_objects.size() ? &m_objects[object + 1] : nullptr;
    if (array && array->value.identity() == wrapped.identity() && wrapped.isArray() && !array->referencedOpen)
        lend(*array, list, object);
    else
        list.assign(wrapped.items());
    return true;
}

/// The array that a list wraps as it is written is hardly ever referenced by itself, so its items move to the
/// list rather than take twice the memory, and a reference to the array copies them back.
void Parser::lend(Object &array, List list, size_t object)
{
    list.assign(std::move(array.value.asArray().items()));
    array.lentTo = static_cast<qint32>(object);
}

/// A key that has no short text form gives way to the number of its entry.
bool Parser::fillDictionary(Record record, const Values &pairs)
{
    for (size_t i = 0; i < pairs.size(); i += 2) {
        const Value &key = pairs[i];
        const QString name = key.identity() || key.isBytes() ? QString("#%1").arg(i / 2) : key.toString();
        if (name.size() > maxNameLength)
            return fail("a dictionary key is too long");
        record.set(name, pairs[i + 1]);
    }
    return true;
}

Values Parser::takeValues(size_t first)
{
    // The values of a long list leave in the block that holds them, which would otherwise be there twice
    // just as the list is complete; what came before them moves back to a block of its own.
    if (m_values.size() - first > first + 4096) {
        Values taken;
        taken.swap(m_values);
        m_values.assign(std::move_iterator(taken.begin()), std::move_iterator(taken.begin() + first));
        taken.erase(taken.begin(), taken.begin() + first);
        return taken;
    }
    Values taken(std::move_iterator(m_values.begin() + first), std::move_iterator(m_values.end()));
    m_values.resize(first);
    // What a long list needed is not kept for the short ones after it.
    if (m_values.capacity() > 2 * m_values.size() + 4096)
        m_values.shrink_to_fit();
    return taken;
}

bool Parser::push(Value value)
{
    m_values.push_back(std::move(value));
    return spend({1, 0, valueWeight});
}

bool Parser::pushReferable(Value value, const Spent &inside, quint32 height)
{
    m_objects.emplace_back(value, false, inside).height = height;
    return reach(height) && push(std::move(value));
}

/// A value of that height goes into the container being read. Nesting is counted as references unfold it, as
/// anything that walks or writes the value meets it: a few bytes can nest deep by referring each container
/// to the one before.
bool Parser::reach(quint32 height)
{
    if (m_frames.size() + height > maxDepth)
        return fail("nested too deeply");
    if (!m_frames.empty())
        m_frames.back().height = std::max(m_frames.back().height, height + 1);
    return true;
}

/// Only a text that came as bytes holds a copy of its own; a reference shares it.
bool Parser::spendText(qsizetype characters, bool carried)
{
    if (carried)
        m_carried += characters;
    return spend({0, characters, carried && characters > 0 ? textWeight + characters * characterWeight : 0});
}

bool Parser::spend(const Spent &spent)
{
    m_spent.values += spent.values;
    m_spent.text += spent.text;
    m_spent.weight += spent.weight;
    if (m_limitsUnfolding && m_spent.values > maxValues)
        return fail("too many values");
    if (m_limitsUnfolding && m_spent.text - m_carried > maxUnfoldedText)
        return fail("too much text");
    return m_spent.weight <= m_budget || fail("more than may be held");
}

/// A reference to a container that is still open counts as one value: cut, it is null, and kept, it closes a
/// cycle, whose count would depend on where it is written. So a value that holds itself is counted once it is
/// whole, as anything that walks it meets it: as a tree of all its references, cut where one leads back to a
/// container on the way to it. That counts the same however the value is written, and no less than any
/// writing of it counts as it is read. Its depth too: a writing nests no deeper than the deepest branch.
bool Parser::walksWithinLimits()
{
    struct Visit {
        Values members;
        size_t next = 0;
        const void *identity;
        size_t depth;
    };
    qsizetype values = 0;
    qsizetype text = 0;
    size_t deepest = 0;
    std::vector<Visit> path;
    QSet<const void *> onPath;
    const auto meet = [&](const Value &value) {
        ++values;
        text += value.isText() ? value.toString().size() : 0;
        const void *identity = value.identity();
        if (!identity || onPath.contains(identity))
            return;
        Values members = value.isRecord() ? value.asRecord().values()
                         : value.isList() ? value.asList().source()
                                          : value.items();
        if (value.isArray())
            std::ranges::copy(value.asArray().members().values(), std::back_inserter(members));
        // A list is read as an array and its own copy of the array's items, and written as an object that
        // wraps the array.
        values += value.isList() ? 1 + std::ssize(members) : 0;
        const size_t depth = (path.empty() ? 0 : path.back().depth) + (value.isList() ? 2 : 1);
        deepest = std::max(deepest, depth);
        onPath.insert(identity);
        path.push_back({std::move(members), 0, identity, depth});
    };
    meet(m_values.front());
    while (!path.empty() && values <= maxValues && text - m_carried <= maxUnfoldedText
           && deepest <= maxDepth) {
        Visit &visit = path.back();
        if (visit.next == visit.members.size()) {
            onPath.remove(visit.identity);
            path.pop_back();
            continue;
        }
        const Value member = visit.members[visit.next++]; // A copy: meeting it may move the path.
        meet(member);
    }
    if (values > maxValues)
        return fail("too many values");
    if (deepest > maxDepth)
        return fail("nested too deeply");
    return text - m_carried <= maxUnfoldedText || fail("too much text");
}

bool Parser::fail(const char *error)
{
    m_state = Decoder::State::Malformed;
    m_error = error;
    return false;
}

} // namespace qor::amf3
