#pragma once

#include "ordering/search/PatternProgram.h"

#include <QString>

namespace qor::ordering {

/// Runs a pattern by backtracking. It never tries a choice twice at one place of a text, which keeps the work
/// in proportion to the text. References and look-arounds escape that, so every step is also counted.
class PatternMatcher {
public:
    explicit PatternMatcher(PatternProgram program);

    /// False also where the steps allowed for one text, or for all texts together, have run out.
    bool findsIn(QStringView text);

private:
    bool run(int index, int position);
    bool choose(int index, int position);
    bool capture(int index, int position);
    bool look(int index, int position);
    bool take(const PatternStep &step, int &position);
    bool takeAgain(const PatternStep &step, int &position);
    bool isWordAt(int position) const;

    PatternProgram m_program;
    bool m_hasReferences;
    int m_stepsForSearch;
    int m_stepsForText = 0;
    int m_lookDepth = 0;

    QStringView m_text;
    std::vector<int> m_captures;
    /// For each step and position, the number of the text in which it was tried; so it needs no clearing.
    std::vector<int> m_tried;
    int m_textNumber = 0;
};

} // namespace qor::ordering
