#pragma once

#include <QString>

/// What a screen shows of a text that comes from outside. The register may send a name of a million
/// characters, which no text item lays out in time, and which one text may share among thousands of records.
/// Everything that draws, searches or sorts such a text takes it from here. What goes back to the register
/// takes the text as it came.
namespace qor::shown {

/// More than any name, comment or description fills on a screen; a text item lays it out in no time.
inline constexpr qsizetype MostCharacters = 500;

/// The text, or its first MostCharacters - 1 characters and an ellipsis.
QString text(const QString &text);

/// Likewise for markup: tags stay and do not count, an entity counts as one character. The markup is cut
/// behind a tag or entity, never inside one.
QString markup(const QString &html);

} // namespace qor::shown
