#pragma once

#include "platform/amf3/Decoder.h"
#include "platform/amf3/Input.h"
#include "platform/amf3/Shapes.h"
#include "platform/amf3/Wire.h"

#include <QList>

#include <limits>

namespace qor::amf3 {

/// The decoder's state machine. It goes one token at a time (a plain value, a name, the head of a container)
/// and a token changes nothing until all its bytes are there, so it can stop and go on at any byte.
class Parser {
public:
    explicit Parser(Cycles cycles);
    ~Parser();
    Q_DISABLE_COPY_MOVE(Parser)

    /// Reads every whole token and gives the bytes that are left.
    QByteArrayView parse(QByteArrayView bytes);
    Value take();

    Decoder::State state() const { return m_state; }
    const char *error() const { return m_error; }
    bool sawCycle() const { return m_sawCycle; }
    qsizetype weight() const { return m_spent.weight; }
    void setBudget(qsizetype weight) { m_budget = weight; }
    void trustReferences() { m_limitsUnfolding = false; }

    // Public only so that the type information at the end can name them.
    /// Values and characters of text, each counted every time that it is used, and roughly the bytes that
    /// they hold.
    struct Spent {
        qsizetype values = 0;
        qsizetype text = 0;
        qsizetype weight = 0;

        Spent operator-(const Spent &other) const;
    };
    struct String {
        QString text;
        qsizetype nameId = -1;
    };
    /// One for every container of a reply, so it is kept small.
    struct Object {
        Object(Value value, bool open, const Spent &inside);
        Spent inside() const { return {values, text, weight}; }
        void close(const Spent &inside);

        Value value;
        // What a reference to it spends: all that it holds, once closed. No more than the limits.
        qint64 weight = 0;
        qint32 values = 0;
        qint32 text = 0;
        /// How deep it nests: 1 for a container and one more for each level inside it, as references unfold
        /// it; 0 for what holds nothing.
        quint32 height : 9 = 0;
        quint32 referencedOpen : 1 = 0; ///< Whether a reference to it was made while it was open.
        quint32 open : 1 = 0;
        /// The list that an array's items went to, to be copied back should the array itself be referenced.
        qint32 lentTo = -1;
    };

private:
    enum class Container { Object, Array, List, Dictionary };
    enum class Expect { SealedName, CountedValue, MemberName, MemberValue };

    /// A container whose contents are being read. They wait in m_values until it closes.
    struct Frame {
        Container container;
        Expect expect;
        quint32 remaining = 0; ///< Sealed names or counted values.
        bool dynamic = false;
        Shapes::Shape *shape = nullptr;
        size_t object = 0;
        size_t firstValue = 0;
        Spent before; ///< What had been spent when it opened.
        quint32 height = 1; ///< The container's, as what it holds so far unfolds.
    };
    struct Traits {
        Shapes::Shape *shape;
        bool dynamic = false;
        bool externalizable = false;
    };

    // Each of these is false when bytes are missing, or after fail().
    bool step(Input &input);
    bool readSealedName(Input &input, Frame &frame);
    bool readCountedValue(Input &input, Frame &frame);
    bool readMemberName(Input &input, Frame &frame);
    bool readMemberValue(Input &input, Frame &frame);
    bool addName(Frame &frame, String &name);

    bool readValue(Input &input);
    bool readInteger(Input &input);
    bool readDouble(Input &input);
    bool readText(Input &input);
    bool readString(Input &input, String *&string);
    bool readReferable(Input &input, Marker marker);
    bool readReference(quint32 index);
    bool readLeaf(Input &input, Marker marker, qsizetype length);
    template <typename Number>
    bool readNumberVector(Input &input, quint32 count);
    bool readObjectVector(Input &input, quint32 count);
    bool readDictionary(Input &input, quint32 count);
    bool readObject(Input &input, quint32 header);

    bool openObject(const Traits &traits);
    bool open(Value container, Frame frame);
    bool close();
    bool fill(const Value &container, const Frame &frame);
    bool fillArray(Array array, const Frame &frame);
    bool fillList(List list, const Value &wrapped, size_t object);
    void lend(Object &array, List list, size_t object);
    bool fillDictionary(Record record, const Values &pairs);
    Values takeValues(size_t first);

    bool push(Value value);
    bool pushReferable(Value value, const Spent &inside, quint32 height = 0);
    bool reach(quint32 height);
    bool spendText(qsizetype characters, bool carried);
    bool spend(const Spent &spent);
    bool walksWithinLimits();
    bool fail(const char *error);

    Cycles m_cycles;
    Decoder::State m_state = Decoder::State::Incomplete;
    const char *m_error = "";
    bool m_sawCycle = false;
    Spent m_spent;
    qsizetype m_carried = 0; ///< Characters of text that came as bytes, and not by a reference.
    qsizetype m_budget = std::numeric_limits<qsizetype>::max();
    bool m_limitsUnfolding = true; ///< Holds values and unfolded text to their limits.

    std::vector<Frame> m_frames;
    Values m_values;
    Shapes m_shapes;

    // What references can name. A reply of many records holds a million of them: they grow in place, as a
    // block that is moved and not copied, so that the old block and the new do not fill memory together
    // just as the values decoded so far are at their largest.
    String m_emptyString;
    QList<String> m_strings;
    QList<Object> m_objects;
    std::vector<Traits> m_traits;
};

} // namespace qor::amf3

// Neither holds its own address, so each can be moved as plain bytes.
Q_DECLARE_TYPEINFO(qor::amf3::Parser::String, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(qor::amf3::Parser::Object, Q_RELOCATABLE_TYPE);
