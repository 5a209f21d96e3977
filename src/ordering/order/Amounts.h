#pragma once

#include "model/order/Article.h"

#include <optional>

namespace qor {
class QORRodod;
}

/// Numbers of the register that the terminal cannot read. The register's records are read loosely, so a price
/// written "12,50", or one that is NaN or infinite, arrives as a number that is not finite. Such a number is
/// shown as a mark (see shown::amount) and never sent back.
namespace qor::ordering {

/// The name of the first article in the lines, a line's own or that of one of its add-ons or its modifier,
/// that holds a quantity, price or discount that is not finite.
std::optional<QString> unreadableArticleIn(const Lines &lines);

/// Tells the waiter which article has to be corrected on the register, or removed from the order, before
/// these lines can be saved or paid: one whose own amounts cannot be read, or the one with which their sum
/// grows too large to be written to the cent. False when there is one.
bool checkReadable(const QORRodod &app, const Lines &lines);

/// For every request on its way out, whatever its sender has checked: false, with the waiter told as
/// checkReadable tells, and the wait overlay closed, when its data holds a number that is not finite.
bool checkWritable(const QORRodod &app, const QString &type, const Value &data);

/// The kitchen's entries as a request carries them. An entry keeps what its line held when it was made, also
/// after that line was removed or corrected; what of it cannot be read goes out as 0.
List entriesToSend(const std::vector<Article> &entries);

/// Where a request's data holds, at any depth, a number that is not finite, or an amount written as one: its
/// path, such as "articles.2.price"; empty when there is none. cash_value and unit_prefix_exponent, which
/// stay NaN until the register fills them, go out as they are.
QString unreadableAmountIn(const Value &data);

/// The data itself, or, where it holds a number that unreadableAmountIn finds, a copy with each as 0. For a
/// record that the terminal hands back to the register as it was given, such as a position.
Record readableCopy(const Record &data);

} // namespace qor::ordering
