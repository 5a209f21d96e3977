#pragma once

/// The values of article_type that have a meaning; any other is an ordinary article.
namespace qor::ArticleType {

inline constexpr int TimeBilled = 2;
inline constexpr int PaidAddon = 7;
inline constexpr int FreeAddon = 8;
inline constexpr int Modifier = 9;

/// An add-on or a modifier. The register stores it as a row of its own, whose comment names its parent row.
constexpr bool isSubLine(int type)
{
    return type == PaidAddon || type == FreeAddon || type == Modifier;
}

} // namespace qor::ArticleType
