#pragma once

#include <QtGlobal>

namespace qor::amf3 {

/// The first byte of each value.
enum class Marker : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

// The low bits of the header that follows the marker. Without inlineBit the rest is a reference.
inline constexpr quint32 inlineBit = 1;
inline constexpr quint32 inlineTraitsBit = 2;
inline constexpr quint32 externalizableBit = 4;
inline constexpr quint32 dynamicBit = 8;

/// Integers have 29 bits: from minus this, up to but not including it.
inline constexpr qint32 integerLimit = 1 << 28;

} // namespace qor::amf3
