#pragma once

#include "support/Testing.h"

namespace qor::test {

/// One row of a table: what a call gave and what it should give.
struct Case {
    Case(Value actual, Value expected, const char *file = __builtin_FILE(), int line = __builtin_LINE())
        : actual(std::move(actual))
        , expected(std::move(expected))
        , file(file)
        , line(line)
    {
    }

    Value actual;
    Value expected;
    const char *file;
    int line;
};

/// Compares by contents, and reports a failure at its row.
inline void expectAll(std::initializer_list<Case> cases)
{
    for (const Case &row : cases) {
        const testing::ScopedTrace trace(row.file, row.line, "");
        EXPECT_EQ(describe(row.actual), describe(row.expected));
    }
}

} // namespace qor::test
