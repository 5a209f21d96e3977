#pragma once

#include <QByteArray>

namespace qor::fuzz {

/// The AMF3 value with one member, at any depth, replaced by an awkward one or by another of its members.
/// Empty when the bytes are no AMF3 value.
QByteArray mutateValue(QByteArrayView bytes, unsigned seed);

} // namespace qor::fuzz
