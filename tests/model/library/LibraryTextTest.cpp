/*
 * Checks the text helpers: cutting and filtering, columns for receipts, validity checks and HTML.
 * Each row pairs a call with its exact result, and many rows pin down how empty, unclosed or
 * oversized input is handled. The calls are independent of each other.
 */
#include "model/library/Cases.h"
#include "model/library/text/Checks.h"
#include "model/library/text/Columns.h"
#include "model/library/text/Editing.h"
#include "model/library/text/Markup.h"

#include <climits>

using namespace qor;
using namespace qor::AppFunctions;
using test::expectAll;

TEST(LibraryText, CutsAndFilters)
{
    // StrReplace takes the point literally, and an empty search text puts the replacement between
    // the characters. StrCutOutByIdx removes from the first index up to but not including the
    // second, and gives an empty text if either is out of range. StrIndexOfNTH counts from 1 and
    // allows overlaps: "aa" occurs in "aaaa" at 0, 1 and 2, so the third is at 2. Deleter leaves
    // an unclosed part alone.
    expectAll({
        {StrReplace("a.b..", ".", "-"), "a-b--"},
        {StrReplace("abc", "", "-"), "a-b-c"},
        {StrCutOut("x[in]y]", "[", "]"), "in"},
        {StrCutOut("]x[", "[", "]"), ""},
        {StrCutOut("x]", "[", "]"), ""},
        {StrCutOutByIdx("abcde", 1, 3), "ade"},
        {StrCutOutByIdx("abc", 1, 4), ""},
        {StrCutOutByIdx("abc", -1, 2), ""},
        {StrIndexOfNTH("aaaa", "aa", 3), 2},
        {StrIndexOfNTH("aaaa", "aa", 5), -1},
        {StrIndexOfNTH("aaaa", "aa", 0), -1},
        {Deleter("a<x>b", "<", ">"), "ab"},
        {Deleter("a<xb", "<", ">"), "a<xb"},
        {StripNonASCII("Đurđa Šćž"), "DJurdja Scz"},
        {StringToASCII("Đurđa Čč"), "Durda Cc"},
        {GetNumbersFromString("SI 12-3"), "123"},
        {GetLettersFromString("Č_a 1,j€"), "Čaj€"},
        {Blank("a b\tc"), " \t"},
        {TrimLeft(" \ta "), "a "},
        {TrimRight("xaxx", "x"), "xa"},
        {TrimRight("  "), ""},
        {FixUTF8EncodedCharacters(R"(\xD0\x90\xD1\x8F\xD0\x8F \xd0\x90\xD1\x92)"),
         "АяЏ \\xd0\\x90\\xD1\\x92"},
        {getFunctionName("Error\n\tat pay()\n\tat main()"), "pay"},
    });
}

TEST(LibraryText, LaysOutColumns)
{
    // Rpad adds the whole filler until the width is reached and may pass it: "a", "axy", "axyxy"
    // for a width of 4. StringWrap counts the separator in later pieces, so after "abc" only two
    // letters fit. CenterText keeps a word longer than the line whole, on its own line. With an
    // odd remainder CenterFormatString puts the extra filler on the left.
    expectAll({
        {Rpad(7, 3, ""), "7  "},
        {Rpad("a", 4, "xy"), "axyxy"},
        {Rpad("long", 2), "long"},
        {StringWrap("abcdefgh", 3, "|"), "abc|de|fg|h"},
        {StringWrap("abc", 1), "abc"},
        {CenterText("one  two three", 7), "one two\n three\n"},
        {CenterText("a enormous b", 5), "  a\nenormous\n  b\n"},
        {PadFormatString("Kava", "1,50", 10), "Kava  1,50"},
        {PadFormatString("Kava", "1,50", 3), "Kava1,50"},
        {CenterFormatString("ab", 5, "*"), "**ab*"},
        {PadColumnsRightAlign({"a", "long"}, {3, 2}), "  a long"},
        {CenterESCPOSString("x"), "\x1B\x61\x01x"},
    });
    // Each column needs a width, so lists of different lengths are refused.
    EXPECT_THROW(PadColumnsRightAlign({"a"}, {}), std::invalid_argument);
}

TEST(LibraryText, SurvivesImpossibleWidths)
{
    // Zero widths and an empty filler could keep a loop from ever advancing, and INT_MAX would ask
    // for a huge text, so padding stops at LongestPadding.
    expectAll({
        {StringWrap("abc", 0), ""},
        {CenterText("abc", 0), ""},
        {CenterFormatString("ab", 5, ""), "ab"},
        {PadFormatString("a", "b", INT_MIN), "ab"},
        {Rpad("", INT_MAX).size(), LongestPadding},
    });
}

TEST(LibraryText, Checks)
{
    // EmailValidate looks for an address anywhere in the text. isNumber wants the whole text to be
    // a number: a trailing space or a comma fails, while hexadecimal passes. toBoolean knows "no"
    // only in lower case, so "NO" counts as true.
    expectAll({
        {EmailValidate("write to Ana.K@example.ORG today"), true},
        {EmailValidate("ana@example.o"), false},
        {Validate_FRS_Reference("ABCD1234-ABCD1234-07x"), true},
        {Validate_FRS_Reference("ABCD1234-ABCD1234-0"), false},
        {Validate_FRS_Reference("ABCD123-ABCD1234-1"), false},
        {Validate_FRS_Reference("ABCD1234-ABCD1234-1-1"), false},
        {isNumber("-1.5e3"), true},
        {isNumber("0x1F"), true},
        {isNumber("0b11"), false},
        {isNumber("1 "), false},
        {isNumber(""), false},
        {isNumber("1,5"), false},
        {toBoolean("no"), false},
        {toBoolean("NO"), true},
        {toBoolean(0), false},
        {URLFixSlashes("https://example.org//a///b"), "https://example.org/a/b"},
        {URLFixSlashes("file:///a"), "file:///a"},
    });
}

TEST(LibraryText, HandlesMarkup)
{
    // The list of tags to keep tolerates spaces and empty entries, and <B> matches b. HtmlAutoLink
    // leaves the final point outside the link but keeps the brackets, and it ends the address at a
    // quote, which would otherwise close the href early. HtmlDecode returns only the text before
    // the first element, and null if there is none.
    expectAll({
        {StripHtmlTags("<B id='x'>a</b><br><i>b</i> < c", "b , ,i"), "<B id='x'>a</b><i>b</i> < c"},
        {StripHtmlTagsAll("<b>a</b>b<unclosed"), "ab"},
        {HtmlAutoLink("See www.example.org/a_(b).", Text(), "c"),
         "See <a href=\"www.example.org/a_(b)\" class=\"c\">www.example.org/a_(b)</a>."},
        {HtmlAutoLink("http://example.org/a\"onclick=x"),
         "<a href=\"http://example.org/a\" target=\"_blank\">http://example.org/a</a>\"onclick=x"},
        {HtmlDecode(HtmlEncode("a < b & c") + "&#269;<b>x</b>"), "a < b & cč"},
        {HtmlDecode("<b>x</b>"), nullptr},
        {HtmlDecode(""), nullptr},
    });
}
