#include "components/text/Words.h"

#include <QFontMetricsF>

namespace qor {
namespace {

constexpr QChar softHyphen(0x00AD);
/// Fewer letters than this stay together at the start or the end of a word.
constexpr qsizetype shortestPiece = 2;

QString hyphenated(QStringView word)
{
    QString result;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const bool inside = i >= shortestPiece && word.size() - i >= shortestPiece;
        if (inside && word[i].isLetter() && word[i - 1].isLetter() && !word[i].isLowSurrogate())
            result += softHyphen;
        result += word[i];
    }
    return result;
}

} // namespace

QString Words::breakable(const QString &text, const QFont &font, double lineWidth)
{
    const QFontMetricsF metrics(font);
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const QStringView word = QStringView(text).sliced(start, end - start);
        result += metrics.horizontalAdvance(word.toString()) > lineWidth ? hyphenated(word) : word.toString();
        while (end < text.size() && text[end].isSpace())
            result += text[end++];
        start = end;
    }
    return result;
}

} // namespace qor
