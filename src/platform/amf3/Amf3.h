#pragma once

#include "platform/value/Value.h"

#include <optional>

/// AMF3, the encoding of register envelopes, peer messages and stored values.
namespace qor::amf3 {

/// What becomes of a reference from inside a record, array or list back to itself.
enum class Cycles {
    Cut, ///< It reads as null, so the value can be walked and is freed like any other.
    Keep, ///< The value contains itself, and stays in memory until breakCycles is called on it.
};

/// Records are written as anonymous dynamic objects, lists with all their stored items, and whatever is
/// reached twice as a reference. A field whose name is empty has no form in AMF3 and is left out.
QByteArray encode(const Value &value);

/// The value at the start of the bytes; none when they are malformed or end too early.
/// Sealed objects and dictionaries read as records, vectors as arrays, XML as text, and any externalizable
/// object that wraps one array as a list.
std::optional<Value> decode(QByteArrayView bytes, Cycles cycles = Cycles::Cut);

} // namespace qor::amf3
