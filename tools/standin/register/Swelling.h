#pragma once

#include "platform/value/Value.h"

namespace qor::standin {

/// Characters in each text of a swollen reply.
inline constexpr qsizetype SwollenLength = 1'000'000;

/// The reply's data with the names of its first rows swollen: the first row's name alone is `length`
/// characters, and the names of the `sharing` rows after it are one other text of that length, which the
/// reply carries once and references from each of them. Data without a list of rows stays as it is.
Value swollen(const Value &data, int sharing, qsizetype length = SwollenLength);

/// The reply's data with its list of rows followed by that many numbers, which no reader takes for a row.
/// Each costs the terminal some 90 bytes to hold, and the wire two to five. Data without a list of rows stays
/// as it is.
Value swelling(const Value &data, qsizetype numbers);

} // namespace qor::standin
