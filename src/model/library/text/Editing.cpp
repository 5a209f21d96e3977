/*
 * Searches, cuts and filters strings, returning a new text or a position and leaving the argument
 * as it was. The three character filters share only and differ in their test. StripNonASCII runs
 * its own replacements before it hands over to StringToASCII, and getFunctionName is StrCutOut
 * with fixed markers.
 */
#include "model/library/text/Editing.h"

#include <QStringList>

#include <algorithm>

namespace qor::AppFunctions {
namespace {

template <typename Test>
QString only(QString text, Test keep)
{
    return text.removeIf([&](QChar character) { return !keep(character); });
}

bool isLetterLike(QChar character)
{
    const bool printableAscii = character > u' ' && character <= u'~';
    // ASCII characters must be letters, while beyond ASCII anything but white space stays: "a1
    // ж-€" becomes "aж€".
    return printableAscii ? character.isLetter() : !character.isSpace();
}

} // namespace

QString StrReplace(const QString &text, const QString &search, const QString &replacement)
{
    // Splitting at an empty search also yields an empty part at either end; skipping them turns
    // abc with "-" into a-b-c, without outer hyphens.
    return text.split(search, search.isEmpty() ? Qt::SkipEmptyParts : Qt::KeepEmptyParts).join(replacement);
}

QString StrCutOut(const QString &text, const QString &start, const QString &end)
{
    const qsizetype from = text.indexOf(start) + start.size();
    const qsizetype to = text.indexOf(end);
    // A missing start leaves from meaningless, hence the contains test. A missing end makes to -1,
    // which fails from <= to, as does a first end that stands before the start.
    return text.contains(start) && from <= to ? text.sliced(from, to - from) : QString();
}

QString StrCutOutByIdx(const QString &text, int from, int to)
{
    return 0 <= from && from <= to && to <= text.size() ? text.first(from) + text.sliced(to) : QString();
}

int StrIndexOfNTH(const QString &text, const QString &needle, int n)
{
    qsizetype index = -1;
    for (int found = 0; found < n; ++found) {
        // Moving on by one character lets matches overlap: the second "aa" in "aaaa" is at 1. With
        // n below 1 the loop never runs and -1 remains.
        index = text.indexOf(needle, index + 1);
        if (index < 0)
            break;
    }
    return static_cast<int>(index);
}

QString Deleter(const QString &text, const QString &start, const QString &end)
{
    if (!text.contains(start) || !text.contains(end))
        return text;
    return text.first(text.indexOf(start)) + text.sliced(text.indexOf(end) + end.size());
}

QString StripNonASCII(const QString &text)
{
    // Must come before StringToASCII, which would turn đ into a plain d.
    return StringToASCII(QString(text).replace("đ", "dj").replace("Đ", "DJ"));
}

QString StringToASCII(const QString &text)
{
    // Letters are paired by position, so both strings must keep the same length and order.
    constexpr QStringView marked = u"šđčćžŠĐČĆŽ";
    constexpr QStringView plain = u"sdcczSDCCZ";
    QString result = text;
    for (qsizetype index = 0; index < marked.size(); ++index)
        result.replace(marked[index], plain[index]);
    return result;
}

QString GetNumbersFromString(const QString &text)
{
    return only(text, [](QChar character) { return character >= u'0' && character <= u'9'; });
}

QString GetLettersFromString(const QString &text)
{
    return only(text, isLetterLike);
}

QString Blank(const QString &text)
{
    return only(text, [](QChar character) { return character.isSpace(); });
}

QString TrimLeft(const QString &text, const QString &characters)
{
    const auto kept = std::ranges::find_if(text, [&](QChar each) { return !characters.contains(each); });
    // When all characters are trimmed, kept is the end and the result is empty.
    return text.sliced(kept - text.begin());
}

QString TrimRight(const QString &text, const QString &characters)
{
    qsizetype length = text.size();
    while (length > 0 && characters.contains(text[length - 1]))
        --length;
    return text.first(length);
}

QString FixUTF8EncodedCharacters(const QString &text)
{
    constexpr QStringView letters = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЂЈЉЊЋЏ";
    QString result = text;
    for (const QChar letter : letters) {
        // Each listed letter takes two bytes in UTF-8, hence four hex digits: А gives D090 and is
        // sought as \xD0\x90. Digits in lower case do not match.
        const QString digits = QString(letter).toUtf8().toHex().toUpper();
        result.replace("\\x" + digits.first(2) + "\\x" + digits.last(2), letter);
    }
    return result;
}

QString getFunctionName(const QString &stackTrace)
{
    return StrCutOut(stackTrace, "at ", "()");
}

} // namespace qor::AppFunctions
