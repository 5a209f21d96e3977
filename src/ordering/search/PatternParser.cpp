/*
 * Compiles a pattern into a flat list of steps by recursive descent. alternatives() calls
 * sequence(), which calls term() and atom(), and groups lead back to alternatives() through
 * closed(). Each returns steps whose jumps are relative, so callers can join and copy them without
 * adjusting anything. Errors are not returned on the way: the reader's fail() empties the rest,
 * which ends the loops, and program() checks the flag at the end.
 */
#include "ordering/search/PatternParser.h"

#include "ordering/search/PatternReader.h"

#include <QHash>

namespace qor::ordering {
namespace {

using Kind = PatternStep::Kind;

// Also bounds the parser's recursion, since each nested group and each alternative uses up at
// least one character.
constexpr int longestPattern = 500;
// Repetitions are written out as copies, so a short pattern can grow fast: (?:a{100}){100} would
// need 10,000 steps.
constexpr size_t mostSteps = 2'000;
/// No name is as long as this, so a higher limit to a repetition is as good as none.
constexpr int endless = 200;

struct Repetition {
    int least = 0;
    int most = endless;
};

int length(const PatternSteps &steps)
{
    return int(steps.size());
}

PatternSteps joined(std::initializer_list<PatternSteps> runs)
{
    PatternSteps all;
    for (const PatternSteps &run : runs)
        all.insert(all.end(), run.begin(), run.end());
    return all;
}

PatternSteps step(Kind kind, int value = 0, bool backward = false)
{
    return {PatternStep{kind, value, backward}};
}

// Groups are numbered from 1, which leaves 0 to mean that a name is unknown.
struct Groups {
    int count = 0;
    QHash<QString, int> byName;
};

class Parser {
public:
    /// A reference may stand before its group, so the groups must be known from an earlier reading.
    Parser(QStringView pattern, Groups known)
        : m_reader(pattern)
        , m_known(std::move(known))
    {
    }

    std::optional<PatternProgram> program();

    Groups groups;

private:
    PatternSteps alternatives();
    PatternSteps sequence();
    PatternSteps term();
    PatternSteps atom();
    PatternSteps closed();
    PatternSteps capturing();
    PatternSteps look(Kind kind, bool backward);
    std::optional<int> reference();
    QString groupName();
    std::optional<Repetition> repetition();
    PatternSteps repeated(const PatternSteps &body, Repetition times, Kind choice);
    PatternSteps bounded(PatternSteps steps);

    PatternReader m_reader;
    Groups m_known;
    std::vector<CharacterSet> m_sets;
    // Set while the body of a look-behind is read. Its steps are laid out from right to left,
    // because the matcher walks the text that way.
    bool m_backward = false;
};

std::optional<PatternProgram> Parser::program()
{
    PatternSteps steps = joined({alternatives(), step(Kind::Accept)});
    // sequence() stops at a closing bracket, so one without a partner is still in the rest here. A
    // failure empties the rest, which is why the flag is needed too.
    if (m_reader.failed || !m_reader.rest.isEmpty())
        return std::nullopt;
    return PatternProgram{std::move(steps), std::move(m_sets), groups.count};
}

PatternSteps Parser::alternatives()
{
    PatternSteps first = sequence();
    if (!m_reader.skip(u"|"))
        return first;
    const PatternSteps others = alternatives();
    // a|b becomes TryNext 3, a, Jump 2, b: the choice at 0 can jump to b at 3, and the Jump at 2
    // leads to 4, past the end.
    return bounded(joined(
        {step(Kind::TryNext, length(first) + 2), first, step(Kind::Jump, length(others) + 1), others}));
}

PatternSteps Parser::sequence()
{
    PatternSteps steps;
    while (!m_reader.rest.isEmpty() && m_reader.rest[0] != u'|' && m_reader.rest[0] != u')') {
        const PatternSteps next = term();
        // (?<=ab) must yield b before a, so each new term goes to the front there.
        steps.insert(m_backward ? steps.begin() : steps.end(), next.begin(), next.end());
        steps = bounded(std::move(steps));
    }
    return steps;
}

PatternSteps Parser::term()
{
    if (m_reader.skip(u"^"))
        return step(Kind::Start);
    if (m_reader.skip(u"$"))
        return step(Kind::End);
    if (m_reader.skip(u"\\b"))
        return step(Kind::WordBoundary);
    if (m_reader.skip(u"(?<="))
        return look(Kind::Look, true);
    if (m_reader.skip(u"(?<!"))
        return look(Kind::LookNot, true);

    // The signs above return without looking for a repetition. In ^* the star therefore comes to
    // the next call with nothing before it and is refused here.
    if (repetition())
        m_reader.fail(); // There is nothing to repeat.
    const PatternSteps body = atom();
    const auto times = repetition();
    // A question mark after the repetition makes it lazy: TryJump leaves the loop first and enters
    // the body only if that fails.
    return times ? repeated(body, *times, m_reader.skip(u"?") ? Kind::TryJump : Kind::TryNext) : body;
}

PatternSteps Parser::atom()
{
    if (m_reader.skip(u"(?="))
        return look(Kind::Look, false);
    if (m_reader.skip(u"(?!"))
        return look(Kind::LookNot, false);
    if (m_reader.skip(u"(?:"))
        return closed();
    if (m_reader.skip(u"("))
        return capturing();
    if (const auto group = reference())
        return step(Kind::Reference, *group, m_backward);
    // Copies made by a repetition refer to the same set, so the sets do not multiply with the
    // steps.
    m_sets.push_back(m_reader.character());
    return step(Kind::Character, int(m_sets.size()) - 1, m_backward);
}

PatternSteps Parser::closed()
{
    PatternSteps steps = alternatives();
    if (!m_reader.skip(u")"))
        m_reader.fail();
    return steps;
}

PatternSteps Parser::capturing()
{
    // Counted before the body is read, so an outer group has a lower number than those inside it.
    const int group = ++groups.count;
    if (m_reader.skip(u"?<"))
        groups.byName.insert(groupName(), group);
    const PatternSteps from = step(Kind::Capture, 2 * group);
    const PatternSteps to = step(Kind::Capture, 2 * group + 1);
    // Running backward, the matcher meets the group's end first. The slots are swapped so that 2n
    // still holds the left edge.
    return m_backward ? joined({to, closed(), from}) : joined({from, closed(), to});
}

PatternSteps Parser::look(Kind kind, bool backward)
{
    // Restored afterwards, because look-arounds nest: a look-ahead inside a look-behind reads
    // forward again.
    const bool outside = std::exchange(m_backward, backward);
    const PatternSteps body = closed();
    m_backward = outside;
    // The jump passes the look step, its body and its Accept: 5 for a body of three steps.
    return joined({step(kind, length(body) + 2), body, step(Kind::Accept)});
}

std::optional<int> Parser::reference()
{
    // The first reading knows no names and takes these signs as plain characters; its steps are
    // thrown away, so that does not matter.
    if (!m_known.byName.isEmpty() && m_reader.skip(u"\\k<")) {
        const int group = m_known.byName.value(groupName());
        if (group == 0)
            m_reader.fail();
        return group;
    }
    // A number that is no group's is the code of a character.
    PatternReader ahead = m_reader;
    // Read on a copy, so nothing is consumed unless the number is a group's. With three groups, \2
    // is a reference, while \12 is left for the reader to take as a character code.
    const auto group = ahead.skip(u"\\") && !ahead.skip(u"0") ? ahead.number() : std::nullopt;
    if (!group || *group > m_known.count)
        return std::nullopt;
    m_reader = ahead;
    return group;
}

QString Parser::groupName()
{
    // Without a closing sign the length is 0, and the empty name fails the check below.
    const QString name = m_reader.rest.first(std::max<qsizetype>(0, m_reader.rest.indexOf(u'>'))).toString();
    const bool wellFormed = !name.isEmpty() && !name[0].isDigit() && std::ranges::all_of(name, [](QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u'$';
    });
    if (!wellFormed || !m_reader.skip(QString(name + u'>')))
        m_reader.fail();
    return name;
}

std::optional<Repetition> Parser::repetition()
{
    if (m_reader.skip(u"*"))
        return Repetition{0, endless};
    if (m_reader.skip(u"+"))
        return Repetition{1, endless};
    if (m_reader.skip(u"?"))
        return Repetition{0, 1};

    // Braces that hold no count stand for themselves.
    PatternReader ahead = m_reader;
    const auto least = ahead.skip(u"{") ? ahead.number() : std::nullopt;
    // {3} gives 3 and 3, {2,5} gives 2 and 5, and {2,} leaves `most` empty, which becomes endless.
    const auto most = ahead.skip(u",") ? ahead.number() : least;
    if (!least || !ahead.skip(u"}"))
        return std::nullopt;
    m_reader = ahead;
    if (most && *most < *least)
        m_reader.fail();
    return Repetition{std::min(*least, endless), std::min(most.value_or(endless), endless)};
}

PatternSteps Parser::repeated(const PatternSteps &body, Repetition times, Kind choice)
{
    PatternSteps steps;
    // a* becomes TryNext 3, a, Jump -2, where the Jump returns to the choice.
    if (times.most == endless)
        steps = joined({step(choice, length(body) + 2), body, step(Kind::Jump, -length(body) - 1)});
    // Built from the inside out, so that declining one copy skips those after it too: a{0,2}
    // becomes TryNext 4, a, TryNext 2, a.
    for (int i = times.least; times.most < endless && i < times.most && !m_reader.failed; ++i)
        steps = bounded(joined({step(choice, length(body) + length(steps) + 1), body, steps}));
    // The required copies go in front of the optional part: a{2,3} becomes a, a, TryNext 2, a.
    for (int i = 0; i < times.least && !m_reader.failed; ++i)
        steps = bounded(joined({body, steps}));
    return steps;
}

// Too many steps count as an invalid pattern. Callers in loops must stop on the failed flag, since
// the empty result would let them start growing again.
PatternSteps Parser::bounded(PatternSteps steps)
{
    if (steps.size() <= mostSteps)
        return steps;
    m_reader.fail();
    return {};
}

} // namespace

std::optional<PatternProgram> parsePattern(QStringView pattern)
{
    if (pattern.size() > longestPattern)
        return std::nullopt;
    // The first reading collects the groups, and the second can then resolve references to groups
    // that come later.
    Parser survey(pattern, {});
    return survey.program() ? Parser(pattern, survey.groups).program() : std::nullopt;
}

} // namespace qor::ordering
