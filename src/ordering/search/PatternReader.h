#pragma once

#include "ordering/search/PatternProgram.h"

#include <QString>

#include <optional>

namespace qor::ordering {

/// Reads the small pieces of a pattern in lower case: signs, numbers, characters, escapes and sets.
class PatternReader {
public:
    explicit PatternReader(QStringView pattern)
        : rest(pattern)
    {
    }

    /// Each of these reads nothing where the pattern does not go on that way.
    bool skip(QStringView sign);
    std::optional<int> number(int base = 10, int mostDigits = std::numeric_limits<int>::max());

    /// Whatever stands for one character. The pattern must not be at its end.
    CharacterSet character();

    /// Marks the pattern as invalid and ends the reading.
    void fail();

    QStringView rest;
    bool failed = false;

private:
    char16_t next();
    CharacterSet bracketed();
    CharacterSet member();
    char16_t escaped();
    std::optional<int> hexadecimal(QStringView sign, int digits);
};

} // namespace qor::ordering
