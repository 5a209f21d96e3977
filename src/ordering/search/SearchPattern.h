#pragma once

#include "ordering/search/PatternMatcher.h"

#include <optional>

namespace qor::ordering {

/// What a waiter typed into a search field, in lower case, as a regular expression in ECMAScript's syntax.
///
/// Make one for each search: it has a fixed allowance of work, so that no pattern holds the terminal up.
/// A text that is no valid pattern matches nothing, and so does one that has used up its allowance.
class SearchPattern {
public:
    explicit SearchPattern(const QString &typed);

    /// Whether it matches anywhere in the text, which must be in lower case already.
    bool matches(QStringView lowerCaseText);
    /// Whether it only asks for the text itself, with no character that has a meaning.
    bool isPlain() const { return m_plain; }

private:
    QString m_text;
    bool m_plain; ///< Without any character that has a meaning, as nearly every search is.
    std::optional<PatternMatcher> m_matcher;
};

} // namespace qor::ordering
