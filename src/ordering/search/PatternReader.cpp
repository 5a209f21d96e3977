/*
 * Takes a pattern apart from the front: whatever is read is cut off `rest`, and a failure empties
 * it and sets the flag. character() leads to the dot, to a bracketed set or to member(), which
 * handles classes, escapes and plain characters. A reader is just a view and a flag, so callers
 * can copy it to look ahead; the pattern's text must outlive it.
 */
#include "ordering/search/PatternReader.h"

namespace qor::ordering {
namespace {

// Capping after each digit keeps the next multiplication, by 16 at most, within int.
constexpr int largestNumber = 1'000'000;

const CharacterSet digits{{{u'0', u'9'}}};
const CharacterSet allButLineEnds{{{u'\n', u'\n'}, {u'\r', u'\r'}, {0x2028, 0x2029}}, true};
const CharacterSet blanks{{{u' ', u' '},
                           {u'\t', u'\r'},
                           {0xA0, 0xA0},
                           {0x1680, 0x1680},
                           {0x2000, 0x200A},
                           {0x2028, 0x2029},
                           {0x202F, 0x202F},
                           {0x205F, 0x205F},
                           {0x3000, 0x3000},
                           {0xFEFF, 0xFEFF}}};

CharacterSet only(char16_t unit)
{
    return {{{unit, unit}}};
}

bool isSingle(const CharacterSet &set)
{
    return set.ranges.size() == 1 && set.ranges[0].first == set.ranges[0].last;
}

// Copies the ranges alone, so `more` must not be negated; nothing that member() returns is.
void add(CharacterSet &set, const CharacterSet &more)
{
    set.ranges.insert(set.ranges.end(), more.ranges.begin(), more.ranges.end());
}

} // namespace

bool PatternReader::skip(QStringView sign)
{
    if (!rest.startsWith(sign))
        return false;
    rest = rest.sliced(sign.size());
    return true;
}

// Without a single digit the result is empty and not 0, so callers can tell the two apart.
std::optional<int> PatternReader::number(int base, int mostDigits)
{
    const QStringView known = QStringView(u"0123456789abcdef").first(base);
    std::optional<int> value;
    for (; mostDigits > 0 && !rest.isEmpty() && known.contains(rest[0]); --mostDigits)
        value = std::min(largestNumber, value.value_or(0) * base + int(known.indexOf(next())));
    return value;
}

CharacterSet PatternReader::character()
{
    if (skip(u"."))
        return allButLineEnds;
    return skip(u"[") ? bracketed() : member();
}

void PatternReader::fail()
{
    failed = true;
    rest = {};
}

char16_t PatternReader::next()
{
    if (rest.isEmpty()) {
        fail();
        return 0;
    }
    return std::exchange(rest, rest.sliced(1))[0].unicode();
}

CharacterSet PatternReader::bracketed()
{
    // [] accepts nothing and [^] everything, as the loop ends at once with no ranges.
    CharacterSet set{{}, skip(u"^")};
    while (!failed && !skip(u"]")) {
        const CharacterSet from = member();
        add(set, from);
        // A hyphen right before the closing bracket is left for the next round, which reads it as
        // a plain character.
        if (rest.startsWith(u"-]") || !skip(u"-"))
            continue;
        const CharacterSet to = member();
        // A class cannot bound a range, so [\d-x] means the digits, the hyphen and x.
        if (!isSingle(from) || !isSingle(to)) {
            add(set, only(u'-'));
            add(set, to);
        } else if (from.ranges[0].first > to.ranges[0].first) {
            fail();
        } else {
            // The last range is the one just added for `from`: a-a grows into a-f for [a-f].
            set.ranges.back().last = to.ranges[0].first;
        }
    }
    return set;
}

CharacterSet PatternReader::member()
{
    if (skip(u"\\d"))
        return digits;
    if (skip(u"\\s"))
        return blanks;
    if (skip(u"\\w"))
        return wordCharacters;
    return only(skip(u"\\") ? escaped() : next());
}

char16_t PatternReader::escaped()
{
    if (const auto code = hexadecimal(u"x", 2))
        return char16_t(*code);
    if (const auto code = hexadecimal(u"u", 4))
        return char16_t(*code);
    // Three octal digits are read only if the first is below 4, which keeps the code at 255 or
    // less; \400 is read as \40 and a plain 0.
    if (const auto code = number(8, !rest.isEmpty() && rest[0] < u'4' ? 3 : 2))
        return char16_t(*code);
    if (rest.startsWith(u'c')) {
        // Without its letter, the backslash stands for itself.
        const bool control = rest.size() > 1 && rest[1] >= u'a' && rest[1] <= u'z';
        // \ca gives 1 and \cz gives 26. Otherwise the c stays unread and follows as a character of
        // its own.
        return control && skip(u"c") ? char16_t(next() - u'a' + 1) : u'\\';
    }
    const char16_t letter = next();
    // The letters stand in the order of their codes, 8 to 13, so the index is the offset from \b.
    // Outside brackets, the parser has already taken \b as a word boundary.
    const qsizetype control = QStringView(u"btnvfr").indexOf(letter);
    return control < 0 ? letter : char16_t(u'\b' + control);
}

std::optional<int> PatternReader::hexadecimal(QStringView sign, int digits)
{
    const QStringView before = rest;
    const auto code = skip(sign) ? number(16, digits) : std::nullopt;
    // All digits or none: \x4g restores the rest, and x is then read as a plain letter.
    if (before.size() - rest.size() == sign.size() + digits)
        return code;
    rest = before;
    return std::nullopt;
}

} // namespace qor::ordering
