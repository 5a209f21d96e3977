/*
 * Builds an order line's markup from small pieces and takes such markup apart again by pattern.
 * Both halves depend on the same form: a piece below the name starts with a line feed and a tag,
 * and plain text is escaped as its piece is made. rebuild starts from an Article's fields, while
 * OrderHTMLTextForPOS puts the pieces of existing markup in order without them.
 */
#include "model/order/LineHtml.h"

#include "model/functions/Texts.h"
#include "model/order/Article.h"

#include <QRegularExpression>

namespace qor::LineHtml {

using AppFunctions::HtmlEscape;

namespace {

// Expects finished markup and does not escape it; comment() is the way in for plain text.
QString commentPiece(const QString &html)
{
    return "\n<i>" + html + " </i>";
}

/// The comment of a closed time-billed line holds the register's markup beside what the waiter typed.
bool isRegisterMarkup(const Article &line, const QString &commentLine)
{
    // Only bare tags match, such as <br> or </u>; a typed "a < b" does not and is escaped like
    // other text.
    static const QRegularExpression tag("</?(b|br|i|u)>");
    return line.isClosedTimeBilled() && commentLine.contains(tag);
}

QString commentPieces(const Article &line, CommentPieces pieces)
{
    const bool trimmed = pieces == CommentPieces::TrimmedLines;
    QString html;
    for (const QString &each : line.comment.str().split('\n')) {
        const QString text = trimmed ? AppFunctions::Trim(each) : each;
        // A comment that ends in a line feed splits into an empty last part, which would otherwise
        // become a blank piece.
        if (text.isEmpty())
            continue;
        if (isRegisterMarkup(line, text)) {
            html += commentPiece(text);
            continue;
        }
        // "rare, no salt" gives two pieces for LabelParts and one for TrimmedLines.
        for (const QString &part : trimmed ? QStringList{text} : text.split(", "))
            html += comment(part);
    }
    return html;
}

QString addons(const Values &records, QString (*piece)(const QString &))
{
    QString html;
    for (const Value &addon : records)
        html += piece(addon["article_name"].toString());
    return html;
}

} // namespace

QString name(const QString &articleName)
{
    return "<b>" + HtmlEscape(articleName) + "</b>";
}

QString nameWithNote(const QString &articleName, const QString &noteHtml)
{
    return "<b>" + HtmlEscape(articleName) + "<br><u>" + noteHtml + "</u></b>";
}

QString modifier(const QString &modifierName)
{
    return "\n<b id='modif'>& " + HtmlEscape(modifierName) + "</b>";
}

QString comment(const QString &commentLine)
{
    return commentPiece(HtmlEscape(commentLine));
}

QString freeAddon(const QString &addonName)
{
    return "\n<b id='free_addon'>+ " + HtmlEscape(addonName) + "</b>";
}

QString paidAddon(const QString &addonName)
{
    return "\n<b id='paid_addon'>+ " + HtmlEscape(addonName) + "</b>";
}

QString comments(const QString &wholeComment)
{
    // Splitting an empty text still yields one empty part, so without this test a line without a
    // comment would get a blank piece.
    if (wholeComment.isEmpty())
        return {};
    QString html;
    for (const QString &part : wholeComment.split('\n'))
        html += comment(part);
    return html;
}

QString nameIn(const QString &html)
{
    // The other bold pieces carry an id, so a bare <b> finds the name alone.
    static const QRegularExpression piece("<b>[^\n]*?</b>");
    return piece.match(html).captured();
}

QString heading(const QString &html)
{
    // Without a piece below the name indexOf gives -1, and left(-1) returns the whole text.
    return html.left(html.indexOf("\n<"));
}

QString withoutPaidAddons(QString html)
{
    // An escaped add-on name holds no <, so the match ends at the piece's own closing tag.
    static const QRegularExpression paid("\n<b id='paid_addon'>[^<]*</b>");
    return html.remove(paid);
}

QString unpricedPieces(const QString &html)
{
    // Dropping one character takes off the line feed of the first piece left; an empty rest stays
    // empty.
    return withoutPaidAddons(html.mid(heading(html).size())).mid(1);
}

QString rebuild(const Article &line, CommentPieces pieces)
{
    const QString chosenModifier =
        line.modificator_name.isEmpty() ? QString() : modifier(line.modificator_name);
    return name(line.article_name) + chosenModifier + commentPieces(line, pieces)
           + addons(line.free_addons, freeAddon) + addons(line.paid_addons, paidAddon);
}

} // namespace qor::LineHtml

namespace qor::AppFunctions {

QString OrderHTMLTextForPOS(const QString &html)
{
    // The order of this array is the order of the result; pieces of one kind keep their sequence.
    static const QRegularExpression kinds[] = {
        QRegularExpression("\n<b id='modif'>[^\n]*?</b>"),
        QRegularExpression("\n<i>[^\n]*?</i>"),
        QRegularExpression("\n<b id='free_addon'>[^\n]*?</b>"),
        QRegularExpression("\n<b id='paid_addon'>[^\n]*?</b>"),
    };
    QString canonical = LineHtml::nameIn(html);
    for (const QRegularExpression &kind : kinds) {
        for (const QRegularExpressionMatch &piece : kind.globalMatch(html))
            canonical += piece.captured();
    }
    return canonical;
}

QString HtmlEscape(QString text)
{
    // The & has to go first: done last, it would turn the &lt; made from < into &amp;lt;.
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

} // namespace qor::AppFunctions
