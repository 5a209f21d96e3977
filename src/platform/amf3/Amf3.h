#pragma once

#include "platform/value/Value.h"

#include <memory>
#include <optional>

/// AMF3, the encoding of register envelopes, peer messages and stored values.
namespace qor::amf3 {

/// What becomes of a reference from inside a record, array or list back to itself.
enum class Cycles {
    Cut, ///< It reads as null, so the value can be walked and is freed like any other.
    Keep, ///< The value contains itself, and stays in memory until breakCycles is called on it.
};

/// How texts that recur are written.
enum class Texts {
    Referred, ///< Once, and then as references to it.
    SpelledOut, ///< In full at each use, as a writer may that does not look texts up (field names excepted).
};

/// Records are written as anonymous dynamic objects, lists with all their stored items, and whatever is
/// reached twice as a reference. A field whose name is empty has no form in AMF3 and is left out.
QByteArray encode(const Value &value, Texts texts = Texts::Referred);

class Encoder;

/// Writes an array one item at a time, as a copy of a long list that only this decoder reads back, so that
/// each item can be let go of once it is written. An item refers to no record, array or list in the items
/// before it: a container that recurs in several is written whole in each, and reads back as an equal value
/// of its own. Texts are the exception: the writer keeps the texts that it wrote for as long as something
/// else still holds them (the texts alone), and one that recurs is written as a reference to the first,
/// which reads back as that one text again. So the copy unfolds to no more than the items did, and no text
/// is held twice that was held once; it is read back with a decoder that trusts its references (see
/// Decoder::trustReferences).
class ArrayWriter {
public:
    explicit ArrayWriter(qsizetype count);
    ~ArrayWriter();
    Q_DISABLE_COPY_MOVE(ArrayWriter)

    /// One of the count items.
    void write(const Value &item);
    /// The bytes written since the last call: in order, once all the items are written, one value.
    QByteArray takeBytes();
    /// How many bytes takeBytes() would give.
    qsizetype untaken() const;

private:
    std::unique_ptr<Encoder> m_encoder;
};

/// The value at the start of the bytes; none when they are malformed or end too early.
/// Sealed objects and dictionaries read as records, vectors as arrays, XML as text, and any externalizable
/// object that wraps one array as a list.
std::optional<Value> decode(QByteArrayView bytes, Cycles cycles = Cycles::Cut);

} // namespace qor::amf3
