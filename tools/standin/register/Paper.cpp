/*
 * Lays out kitchen tickets and receipts as plain text, 40 columns wide. Each order line becomes a
 * few printed lines, and spread() aligns a left and a right text on one of them. The receipt alone
 * is then indented by the margin, so its lines reach 44 characters.
 */
#include "standin/register/Paper.h"

#include "model/order/PriceIng.h"
#include "platform/time/Clock.h"
#include "platform/value/Numbers.h"
#include "standin/venue/Rows.h"

namespace qor::standin {
namespace {

constexpr int Columns = 40;
constexpr auto Margin = "    ";

QString rule()
{
    return {Columns, '-'};
}

QString spread(const QString &left, const QString &right)
{
    // The left text is padded or cut and the right one is kept whole. With "12.50" on the right,
    // the left gets 40 - 5 - 1 = 34 characters, then a blank.
    return left.leftJustified(Columns - right.size() - 1, ' ', true) + ' ' + right;
}

QString priced(const QString &text, double amount)
{
    return spread(text, numbers::toFixed(amount, 2));
}

QString heading(const Value &line)
{
    return line["qty"].toString() + " x " + line["article_name"].toString();
}

QStringList ticketLines(const Value &line)
{
    // A negative quantity takes back what an earlier ticket ordered, so CANCEL stands in place of
    // the walk.
    QStringList lines{
        spread(heading(line), amountIn(line["qty"]) < 0 ? "CANCEL" : line["walk_name"].toString())};
    for (const Value &extra : extrasOf(line))
        lines << "    + " + extra["article_name"].toString();
    if (!isSubLine(line)) {
        // A comment may have several lines; each is printed in its own quotes, and blank ones are
        // dropped.
        for (const QString &comment : line["comment"].toString().split('\n', Qt::SkipEmptyParts))
            lines << "    \"" + comment + '"';
    }
    return lines;
}

QStringList receiptLines(const Value &line)
{
    const double discount = amountIn(line["discount"]);
    const double gross = PriceIng::POSPrice(amountIn(line["qty"]), amountIn(line["priced"]));
    // The amount beside the heading already has the discount taken off; the "% off" line only
    // explains it.
    QStringList lines{priced(heading(line), PriceIng::POSRabatTotal(discount, gross))};
    if (discount > 0)
        lines << "  " + numbers::toText(discount) + " % off";
    for (const Value &addon : line["paid_addons"].items())
        lines << priced("  + " + addon["article_name"].toString(), amountIn(addon["price_bruto"]));
    return lines;
}

} // namespace

QString ticketText(const Venue &venue, const Ticket &ticket)
{
    QStringList lines{spread("KITCHEN " + ticket.table, venue.user(ticket.userId)["name"].toString()),
                      rule()};
    for (const Value &line : ticket.lines)
        lines << ticketLines(line);
    return lines.join('\n') + '\n';
}

QString receiptText(const Venue &venue, const Invoice &invoice)
{
    QStringList lines{
        spread(venue.name, "Invoice " + QString::number(invoice.number)),
        spread(venue.user(invoice.userId)["name"].toString(), timestampOf(Clock::current().now()))};
    // A customer id of 0 stands for an invoice without a customer.
    if (invoice.customerId > 0)
        lines << "For " + venue.customer(invoice.customerId)["customer_name"].toString();
    lines << rule();
    for (const Value &line : invoice.lines)
        lines << receiptLines(line);
    lines << rule() << priced("TOTAL", invoice.amount) << venue.payment(invoice.paymentId)["name"].toString();
    // join() puts the margin only between lines, so the first line needs its own.
    return Margin + lines.join(QString("\n") + Margin) + '\n';
}

} // namespace qor::standin
