#pragma once

#include <QByteArray>

namespace qor::fuzz {

/// The AMF3 value with one member, at any depth, replaced by an awkward one, by another of its members, or by
/// one swollen from another member (a long text, or a list that references a member many times). Empty when
/// the bytes are no AMF3 value.
QByteArray mutateValue(QByteArrayView bytes, unsigned seed);

} // namespace qor::fuzz
