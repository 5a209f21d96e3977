/*
 * Rebuilds HTML from a short list of allowed pieces. sanitised escapes the text between matches
 * and lets replacement decide about each match; plain then undoes the escaping of that result.
 */
#include "components/text/Markup.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace qor {
namespace {

QString keptTag(const QString &name, bool closing)
{
    static const QHash<QString, QString> styles{
        {"b", "b"}, {"strong", "b"}, {"i", "i"}, {"em", "i"}, {"u", "u"}};
    // Paragraphs and list items break at their end only, so "<p>" yields nothing and "</p>" a
    // break.
    if (name == "br" || (closing && (name == "p" || name == "li")))
        return "<br>";
    if (!styles.contains(name))
        return {};
    // Written anew from the name, which drops any attributes.
    return (closing ? "</" : "<") + styles[name] + ">";
}

QString replacement(const QRegularExpressionMatch &match)
{
    if (match.hasCaptured(u"tag"))
        return keptTag(match.captured(u"tag").toLower(), match.hasCaptured(u"closing"));
    // Decoded and escaped again: "&#65;" becomes "A", while "&lt;" stays "&lt;".
    if (match.hasCaptured(u"entity"))
        return QTextDocumentFragment::fromHtml(match.captured()).toRawText().toHtmlEscaped();
    return "<br>";
}

} // namespace

QString Markup::sanitised(const QString &html)
{
    static const QRegularExpression markup(
        R"(<(?<closing>/)?(?<tag>a|b|br|div|em|font|i|img|li|p|span|strong|textformat|u|ul)(\s[^<>]*)?/?>)"
        R"(|&(?<entity>amp|lt|gt|quot|apos|nbsp|#\d{1,7}|#x[0-9a-f]{1,6});|\r\n?|\n)",
        QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : markup.globalMatch(html)) {
        result += html.mid(done, match.capturedStart() - done).toHtmlEscaped() + replacement(match);
        done = match.capturedEnd();
    }
    return result + html.mid(done).toHtmlEscaped();
}

QString Markup::plain(const QString &html)
{
    static const QRegularExpression style("</?[biu]>");
    // Text that spelled out a tag is escaped by now, so only real style tags are removed.
    QString text = sanitised(html).remove(style).replace("<br>", "\n");
    // The ampersand comes last; otherwise "&amp;lt;" would end as "<" instead of "&lt;".
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

} // namespace qor
