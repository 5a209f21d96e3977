#pragma once

#include "platform/value/Value.h"

namespace qor::standin {

/// Characters in each text of a swollen reply.
inline constexpr qsizetype SwollenLength = 1'000'000;

/// The reply's data with the names of its first rows swollen: the first row's name alone is `length`
/// characters, and the names of the `sharing` rows after it are one other text of that length, which the
/// reply carries once and references from each of them. Data without a list of rows stays as it is.
Value swollen(const Value &data, int sharing, qsizetype length = SwollenLength);

} // namespace qor::standin
