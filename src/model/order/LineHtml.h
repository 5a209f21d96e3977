#pragma once

#include <QString>

namespace qor {

struct Article;

/// The pieces of an order line's htmlText. Each takes plain text and escapes it, and each but the name begins
/// with a line feed. Their canonical order is that of the declarations.
namespace LineHtml {

QString name(const QString &articleName);
/// The name with an underlined billing note below it. The note is markup already.
QString nameWithNote(const QString &articleName, const QString &noteHtml);
QString modifier(const QString &modifierName);
QString comment(const QString &commentLine);
QString freeAddon(const QString &addonName);
QString paidAddon(const QString &addonName);

/// One comment piece for every part of the text between line feeds, empty parts too; nothing for an empty
/// text.
QString comments(const QString &wholeComment);

/// The first name piece of the markup; empty when it has none.
QString nameIn(const QString &html);

/// What stands before the first piece below the name.
QString heading(const QString &html);
/// The markup without its paid add-on pieces.
QString withoutPaidAddons(QString html);
/// The pieces below the name but for the paid add-ons, without the leading line feed.
QString unpricedPieces(const QString &html);

/// How a line editor cuts the comment into comment pieces.
enum class CommentPieces {
    TrimmedLines, ///< A piece for each line, trimmed; blank lines are left out.
    LabelParts, ///< A piece for each part between ", " of the lines that are not empty, as a label joins
                ///< them.
};

/// The canonical markup of an edited line, from its fields. A billing note is left out, but the register's
/// own markup in the comment of a closed time-billed line is kept as it is, a line of it in one piece.
QString rebuild(const Article &line, CommentPieces pieces = CommentPieces::TrimmedLines);

} // namespace LineHtml

namespace AppFunctions {

/// The markup's name, modifier, comment, free add-on and paid add-on pieces in that order, and nothing else.
QString OrderHTMLTextForPOS(const QString &html);

/// Replaces &, < and > by their entities; quotes stay.
QString HtmlEscape(QString text);

} // namespace AppFunctions
} // namespace qor
