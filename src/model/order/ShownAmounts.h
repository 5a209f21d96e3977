#pragma once

#include <QString>

namespace qor {
class Value;
}

/// What a screen, a ticket note or a message shows of an amount. The register's records are read loosely, so
/// a price written "12,50", or one that is NaN or infinite, arrives as a number that is not finite, and a
/// finite one may be too large to be counted with. Such a number is shown as one mark wherever it appears,
/// and never as hundreds of digits.
namespace qor::shown {

/// What stands in the place of an amount that cannot be read.
inline const QString UnreadableMark = QStringLiteral("?");

/// The text of a number, or the mark when the number is not finite.
QString amount(double number, const QString &text);
/// The text of a quantity, or the mark when it cannot be counted in thousandths (see isCountableQuantity).
QString quantity(double qty, const QString &text);
/// As a price to be read by the waiter, rounded to the cent as totals are (PriceIng::FixDcm); the mark
/// where it is too large to be counted so.
QString price(double price, bool withSymbol = true);
/// A price in a record of the register's, such as the total of the order on a table: a text as the price
/// texts read it, a number as price shows it; either as the mark where it is too large to be counted in
/// cents.
QString recordPrice(const Value &price, bool withSymbol = true);
/// A number or text of the register's as it wrote it, such as an add-on's price, or the mark where it
/// cannot be read as an amount.
QString asWritten(const Value &amount);

} // namespace qor::shown
