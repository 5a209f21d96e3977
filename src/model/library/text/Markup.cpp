/*
 * Strips tags, links web addresses and converts between text and HTML entities. The stripping and
 * linking rest on regular expressions that are compiled once, whereas HtmlDecode lets an XML
 * reader do the work and so depends on well-formed input.
 */
#include "model/library/text/Markup.h"

#include "model/order/LineHtml.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace qor::AppFunctions {
namespace {

// An address never holds a quote, so it cannot break out of the attribute that it is written into.
const QRegularExpression &webAddress()
{
    static const QRegularExpression pattern(
        R"(\b(?:[a-z][\w-]++:(?:/{1,3}|[a-z0-9%])|www\d{0,3}\.|[a-z0-9.-]+\.[a-z]{2,4}/))"
        R"((?:[^\s()<>"]|\([^\s()<>"]*\))*)"
        R"((?:[^\s()<>"`!\[\]{};:'.,?«»“”‘’]|\([^\s()<>"]*\)))",
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString attribute(const QString &name, const QString &value)
{
    // Both values go into one arg call, so a %1 inside the value is not taken for a placeholder.
    return QString(" %1=\"%2\"").arg(name, value.toHtmlEscaped());
}

} // namespace

QString StripHtmlTags(const QString &text, const QString &keep)
{
    // The lookahead wants a character other than white space right after the bracket, so "a < b"
    // is left alone.
    static const QRegularExpression tagPattern(R"(<(?=[^>\s])/?([^>\s]*+)(?:\s[^>]++)?>)");
    QStringList kept;
    for (const QString &name : keep.split(','))
        kept.append(name.trimmed());
    // An empty keep splits into one empty name, which would otherwise preserve "</>".
    kept.removeAll(QString());

    QString result = text;
    for (const QRegularExpressionMatch &tag : tagPattern.globalMatch(text)) {
        // Removes all copies of this exact tag at once; a later match of the same text finds
        // nothing left. Matching runs over text, so changes to result do not disturb it.
        if (!kept.contains(tag.captured(1), Qt::CaseInsensitive))
            result.remove(tag.captured());
    }
    return result;
}

QString StripHtmlTagsAll(const QString &text)
{
    static const QRegularExpression tag("<[^>]+>?");
    return QString(text).remove(tag);
}

QString HtmlAutoLink(const QString &text, const Text &target, const QString &className)
{
    const QString attributes = (target.isAbsent() ? QString() : attribute("target", target))
                               + (className.isEmpty() ? QString() : attribute("class", className));
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &address : webAddress().globalMatch(text)) {
        // copied marks the end of the last link; the plain text between there and this address
        // goes over unchanged.
        result += text.sliced(copied, address.capturedStart() - copied);
        result += QString("<a href=\"%1\"%2>%1</a>").arg(address.captured(), attributes);
        copied = address.capturedEnd();
    }
    return result + text.sliced(copied);
}

QString HtmlEncode(const QString &text)
{
    return HtmlEscape(text);
}

Text HtmlDecode(const QString &text)
{
    // The reader needs a single root element, and bare text has none.
    QXmlStreamReader reader("<text>" + text + "</text>");
    reader.readNextStartElement();
    QString decoded;
    // Stops at the first token that is not text: "a &amp; b<i>c</i>" gives "a & b".
    while (reader.readNext() == QXmlStreamReader::Characters)
        decoded += reader.text();
    return reader.hasError() || decoded.isEmpty() ? Text() : Text(decoded);
}

} // namespace qor::AppFunctions
