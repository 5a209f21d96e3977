#include "model/functions/Shown.h"

namespace qor::shown {
namespace {

constexpr QChar Ellipsis(0x2026);
// Longer ones are no markup that the screens keep, and would let a text hide in them.
constexpr qsizetype LongestTag = 200;
constexpr qsizetype LongestEntity = 10;

/// Where the character that starts at `at` ends; a tag or an entity is one character.
qsizetype endOfCharacter(const QString &html, qsizetype at)
{
    const QChar start = html[at];
    if (start == u'<' || start == u'&') {
        const QStringView within = QStringView(html).sliced(at).first(
            std::min(start == u'<' ? LongestTag : LongestEntity, html.size() - at));
        if (const qsizetype close = within.indexOf(start == u'<' ? u'>' : u';'); close > 0)
            return at + close + 1;
    }
    return at + (start.isHighSurrogate() && at + 1 < html.size() ? 2 : 1);
}

} // namespace

QString text(const QString &text)
{
    if (text.size() <= MostCharacters)
        return text;
    qsizetype length = MostCharacters - 1;
    if (text[length - 1].isHighSurrogate())
        --length;
    return text.left(length) + Ellipsis;
}

QString markup(const QString &html)
{
    if (html.size() <= MostCharacters)
        return html;
    QString shown;
    qsizetype characters = 0;
    qsizetype cut = 0; ///< Where the ellipsis goes, should one more character follow the last that fits.
    for (qsizetype at = 0; at < html.size();) {
        const qsizetype end = endOfCharacter(html, at);
        if (html[at] != u'<' || html[end - 1] != u'>') {
            if (++characters > MostCharacters)
                return shown.left(cut) + Ellipsis;
            if (characters == MostCharacters)
                cut = shown.size();
        }
        shown += QStringView(html).sliced(at, end - at);
        at = end;
    }
    return shown;
}

} // namespace qor::shown
