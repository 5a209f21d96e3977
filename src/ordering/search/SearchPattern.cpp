/*
 * Holds the typed text in lower case and searches for it literally when it has no special
 * character, otherwise through a matcher built once in the constructor.
 */
#include "ordering/search/SearchPattern.h"

#include "ordering/search/PatternParser.h"
#include "ordering/search/PlainText.h"

#include <algorithm>

namespace qor::ordering {
namespace {

bool hasMeaning(QChar character)
{
    return QStringView(u"^$\\.*+?()[]{}|").contains(character);
}

} // namespace

SearchPattern::SearchPattern(const QString &typed)
    : m_text(typed.toLower())
    , m_plain(std::ranges::none_of(m_text, hasMeaning))
{
    if (auto program = m_plain ? std::nullopt : parsePattern(m_text))
        m_matcher.emplace(std::move(*program));
}

bool SearchPattern::matches(QStringView lowerCaseText)
{
    if (m_plain)
        return placeOf(m_text, lowerCaseText) >= 0;
    // Without a matcher the text did not parse, as with "(ab", and nothing matches.
    return m_matcher && m_matcher->findsIn(lowerCaseText);
}

} // namespace qor::ordering
