#pragma once

#include <QString>

namespace qor::ordering {

/// A search starts from the third character typed: one or two letters would match most of the catalogue.
inline constexpr qsizetype shortestSearch = 3;

inline bool isLongEnoughToSearch(const QString &typed)
{
    return typed.size() >= shortestSearch;
}

} // namespace qor::ordering
