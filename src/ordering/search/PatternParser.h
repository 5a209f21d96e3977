#pragma once

#include "ordering/search/PatternProgram.h"

#include <QString>

#include <optional>

namespace qor::ordering {

/// Reads a regular expression in lower case and ECMAScript's syntax.
/// Nothing for one that is not valid, or that is far larger than any name could need.
std::optional<PatternProgram> parsePattern(QStringView pattern);

} // namespace qor::ordering
