#include "components/text/Words.h"

#include <QFontMetricsF>
#include <QHash>

#include <optional>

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

/// The widths of the words met so far, in the font of the last call. A screenful of buttons shares most
/// words, and measuring each anew is what made relabelling them slow.
class WordWidths {
public:
    double of(QStringView word, const QFont &font)
    {
        if (font != m_font || m_widths.size() > mostWords) {
            m_font = font;
            m_metrics.emplace(font);
            m_widths.clear();
        }
        const QString key = word.toString();
        const auto found = m_widths.constFind(key);
        return found != m_widths.cend() ? *found : *m_widths.insert(key, m_metrics->horizontalAdvance(key));
    }

private:
    static constexpr qsizetype mostWords = 20'000;
    QFont m_font;
    std::optional<QFontMetricsF> m_metrics;
    QHash<QString, double> m_widths;
};

} // namespace

QString Words::breakable(const QString &text, const QFont &font, double lineWidth)
{
    static WordWidths widths;
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const QStringView word = QStringView(text).sliced(start, end - start);
        result += widths.of(word, font) > lineWidth ? hyphenated(word) : word.toString();
        while (end < text.size() && text[end].isSpace())
            result += text[end++];
        start = end;
    }
    return result;
}

} // namespace qor
