#pragma once

#include <QString>

/// Cutting and filtering texts. Positions count UTF-16 code units from 0.
namespace qor::AppFunctions {

/// An empty search puts the replacement between every two characters.
QString StrReplace(const QString &text, const QString &search, const QString &replacement);
/// What stands between the first start and the first end; empty when one is missing.
QString StrCutOut(const QString &text, const QString &start, const QString &end);
/// The text without [from, to); empty when that is no range inside it.
QString StrCutOutByIdx(const QString &text, int from, int to);
/// n counts from 1 and occurrences may overlap; -1 when there are fewer.
int StrIndexOfNTH(const QString &text, const QString &needle, int n);
/// Removes both markers and what stands between them; the text stays when one is missing.
QString Deleter(const QString &text, const QString &start, const QString &end);

/// Both take the marks off š, đ, č, ć and ž; the first writes đ as "dj", the second as "d".
QString StripNonASCII(const QString &text);
QString StringToASCII(const QString &text = {});

QString GetNumbersFromString(const QString &text);
/// Without digits, ASCII punctuation and white space.
QString GetLettersFromString(const QString &text);
/// Only the white space.
QString Blank(const QString &text = {});

QString TrimLeft(const QString &text = {}, const QString &characters = " \t\n\r");
QString TrimRight(const QString &text = {}, const QString &characters = " \t\n\r");

/// Repairs Cyrillic letters that arrived as their escaped UTF-8 bytes, such as \xD0\x90.
QString FixUTF8EncodedCharacters(const QString &text);

/// The name of the innermost function of an error's stack trace.
QString getFunctionName(const QString &stackTrace);

} // namespace qor::AppFunctions
