/*
 * Searches a text for a compiled pattern by depth-first backtracking. findsIn() tries one start
 * after another, and run() walks the steps in a loop. Choices, captures and look-arounds go to
 * helpers that call run() again for what follows, so true means that an Accept was reached from
 * there. Captures, tried marks and step counts are shared by the whole recursion. The allowance
 * for the search is never refilled, so a new search needs a new matcher.
 */
#include "ordering/search/PatternMatcher.h"

#include <algorithm>

namespace qor::ordering {
namespace {

using Kind = PatternStep::Kind;

/// Also bounds the depth of the recursion.
constexpr int stepsPerText = 5'000;
/// Ample for a sensible pattern over 10,000 names and their bar codes, and spent within a frame or two.
constexpr int stepsPerSearch = 4'000'000;
// Units beyond this are ignored, and the cut counts as the end of the text.
constexpr int longestText = 1'000;
constexpr int unset = -1;

} // namespace

// The count reads m_program, as the parameter has been moved from by then; this relies on
// m_program being declared before m_hasReferences.
PatternMatcher::PatternMatcher(PatternProgram program)
    : m_program(std::move(program))
    , m_hasReferences(std::ranges::count(m_program.steps, Kind::Reference, &PatternStep::kind) > 0)
    , m_stepsForSearch(stepsPerSearch)
{
}

bool PatternMatcher::findsIn(QStringView text)
{
    m_text = text.left(longestText);
    ++m_textNumber;
    // Only grows. New entries are 0 and text numbers start at 1, so neither they nor marks from
    // earlier texts look tried. The extra position is the end of the text.
    m_tried.resize(std::max(m_tried.size(), m_program.steps.size() * size_t(m_text.size() + 1)));
    m_captures.assign(2 * size_t(m_program.groupCount + 1), unset);

    const int allowed = m_stepsForText = std::min(stepsPerText, m_stepsForSearch);
    bool found = false;
    for (int start = 0; start <= m_text.size() && !found && m_stepsForText > 0; ++start)
        found = run(0, start);
    // Charges the search with what this text used: 5,000 allowed and 4,200 left costs 800.
    m_stepsForSearch -= allowed - m_stepsForText;
    return found;
}

bool PatternMatcher::run(int index, int position)
{
    while (--m_stepsForText > 0) {
        const PatternStep &step = m_program.steps[index];
        switch (step.kind) {
        case Kind::Accept:
            return true;
        case Kind::TryNext:
        case Kind::TryJump:
            return choose(index, position);
        case Kind::Capture:
            return capture(index, position);
        case Kind::Look:
        case Kind::LookNot:
            // A body that runs out of steps counts as not found, yet cannot make a LookNot succeed
            // into a match: the loop checks the count again before the next step.
            if (look(index, position) != (step.kind == Kind::Look))
                return false;
            [[fallthrough]];
        case Kind::Jump:
            index += step.value;
            break;
        default:
            if (!take(step, position))
                return false;
            ++index;
        }
    }
    return false;
}

bool PatternMatcher::choose(int index, int position)
{
    // Coming back to a choice that is still open means a loop that takes nothing, which ends here too.
    int &tried = m_tried[position * m_program.steps.size() + index];
    // Marks last across the starts within one text. For a*b over "aaaa", the first start fails the
    // choice at positions 0 to 4, and each later start ends at its first step.
    if (std::exchange(tried, m_textNumber) == m_textNumber)
        return false;

    const PatternStep &step = m_program.steps[index];
    const auto [first, second] =
        step.kind == Kind::TryNext ? std::pair(1, step.value) : std::pair(step.value, 1);
    const bool found = run(index + first, position) || run(index + second, position);
    // Success inside a look-around does not end the search, and a reference depends on what its
    // group holds now. The mark then serves just to stop loops that take nothing.
    if (m_hasReferences || m_lookDepth > 0)
        tried = 0; // The outcome may be another next time.
    return found;
}

bool PatternMatcher::capture(int index, int position)
{
    // The reference stays valid through the recursion because m_captures is resized in findsIn()
    // alone.
    int &slot = m_captures[m_program.steps[index].value];
    const int before = std::exchange(slot, position);
    if (run(index + 1, position))
        return true;
    slot = before;
    return false;
}

bool PatternMatcher::look(int index, int position)
{
    // A count and not a flag, because look-arounds can be nested.
    ++m_lookDepth;
    const bool found = run(index + 1, position);
    --m_lookDepth;
    return found;
}

bool PatternMatcher::take(const PatternStep &step, int &position)
{
    switch (step.kind) {
    case Kind::Start:
        return position == 0;
    case Kind::End:
        return position == m_text.size();
    case Kind::WordBoundary:
        return isWordAt(position - 1) != isWordAt(position);
    case Kind::Reference:
        return takeAgain(step, position);
    default:
        // Backward, position 3 reads unit 2 and leaves 2. The position may leave the text at
        // either end; that fails below, and run() drops its copy.
        const int at = step.backward ? --position : position++;
        const CharacterSet &set = m_program.sets[step.value];
        m_stepsForText -= int(set.ranges.size() / 8); // A long set is more work than a letter.
        return at >= 0 && at < m_text.size() && set.contains(m_text[at].unicode());
    }
}

bool PatternMatcher::takeAgain(const PatternStep &step, int &position)
{
    const int from = m_captures[2 * size_t(step.value)];
    const int to = m_captures[2 * size_t(step.value) + 1];
    // A group that has not taken part matches nothing and succeeds. The second test also covers an
    // end still unset, and one left from an earlier round of a loop.
    if (from == unset || to < from)
        return true;
    const QStringView group = m_text.sliced(from, to - from);
    const bool same =
        step.backward ? m_text.first(position).endsWith(group) : m_text.sliced(position).startsWith(group);
    position += step.backward ? from - to : to - from;
    return same;
}

bool PatternMatcher::isWordAt(int position) const
{
    return position >= 0 && position < m_text.size() && wordCharacters.contains(m_text[position].unicode());
}

} // namespace qor::ordering
