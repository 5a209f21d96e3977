#pragma once

// What nearly every test needs: GoogleTest, readable failures for our types, and waiting on the event loop.

#include "platform/value/Value.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);

namespace qor {
void PrintTo(const Text &text, std::ostream *out);
void PrintTo(const Value &value, std::ostream *out);
void PrintTo(const Record &record, std::ostream *out);
} // namespace qor

namespace qor::test {

/// The value as one line of text, records with their keys in order: {a: 1, b: ["x", null]}.
/// Lists are written as list[...]. For comparing whole values, which must not be cyclic.
QString describe(const Value &value);

} // namespace qor::test
