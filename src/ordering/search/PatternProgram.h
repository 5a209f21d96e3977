#pragma once

#include <vector>

namespace qor::ordering {

/// The UTF-16 units that one place of a pattern accepts.
struct CharacterSet {
    struct Range {
        char16_t first;
        char16_t last;
    };

    std::vector<Range> ranges;
    bool negated = false;

    bool contains(char16_t unit) const
    {
        for (const Range &range : ranges) {
            if (unit >= range.first && unit <= range.last)
                return !negated;
        }
        return negated;
    }
};

inline const CharacterSet wordCharacters{{{u'0', u'9'}, {u'A', u'Z'}, {u'_', u'_'}, {u'a', u'z'}}};

/// Jumps are relative, so a run of steps can be copied and joined to others as it is.
struct PatternStep {
    enum class Kind {
        Character, ///< Takes one unit of the set `value`.
        TryNext, ///< Goes on, and failing that jumps by `value`.
        TryJump, ///< Jumps by `value`, and failing that goes on.
        Jump,
        Start,
        End,
        WordBoundary,
        Capture, ///< Notes the position in slot `value`; group n lies between the slots 2n and 2n + 1.
        Reference, ///< Takes the text of group `value` again.
        Look, ///< Jumps by `value` if the steps that follow reach their Accept.
        LookNot,
        Accept,
    };

    Kind kind;
    int value = 0;
    bool backward = false; ///< Inside a look-behind.
};

using PatternSteps = std::vector<PatternStep>;

/// A regular expression, ready to be run.
struct PatternProgram {
    PatternSteps steps;
    std::vector<CharacterSet> sets;
    int groupCount = 0;
};

} // namespace qor::ordering
