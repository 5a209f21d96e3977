/*
 * Finds a venue's records, tables and orders by id, and rings up new orders. An order starts as
 * lines in the terminal's form, built from the article records; appendLines then flattens them
 * into the rows that the totals are summed from. Lookups search from the front, so the first match
 * wins where an id occurs twice.
 */
#include "standin/venue/Venue.h"

#include "model/order/ArticleType.h"
#include "model/state/AppVars.h"
#include "platform/time/Clock.h"
#include "platform/value/Numbers.h"
#include "standin/venue/Rows.h"

#include <algorithm>

namespace qor::standin {
namespace {

// The empty record for an unknown id belongs to no list, so setting a field on it does not change
// the venue.
Record recordWith(const List &list, QAnyStringView key, Id id)
{
    const auto found =
        std::ranges::find(list.source(), id, [&](const Value &row) { return row[key].toId(); });
    return found == list.source().end() ? Record() : found->asRecord();
}

// Points into the container itself, and is const where the container is.
template <typename Items, typename Member>
auto *itemWith(Items &items, Member member, Id id)
{
    const auto found = std::ranges::find(items, id, member);
    return found == items.end() ? nullptr : &*found;
}

// A line has one modifier, so a second replaces the first, while add-ons pile up. Their arrays
// must be on the line already, as lineFor sees to.
void addExtra(Record &line, const Record &extra)
{
    const int type = extra["article_type"].toInt();
    if (type == ArticleType::Modifier)
        line.set("modificator", extra);
    else
        line[type == ArticleType::PaidAddon ? "paid_addons" : "free_addons"].asArray().append(extra);
}

/// The line as a terminal would send it.
Record lineFor(const Venue &venue, const NewLine &wanted, const QString &timestamp)
{
    const Record article = venue.article(wanted.articleId);
    // Merging makes a new record, so what is set on the line does not reach the venue's article.
    Record line = merged(article, {{"qty", wanted.quantity},
                                   {"priced", article["price_bruto"]},
                                   {"comment", wanted.comment},
                                   {"discount", wanted.discount},
                                   {"timestamp", timestamp},
                                   {"paid_addons", Array()},
                                   {"free_addons", Array()}});
    for (const Id extra : wanted.extras)
        addExtra(line, venue.article(extra));
    return line;
}

} // namespace

// Values come rounded to cents, yet their binary sum may not be: three rows of 0.10 add up to
// 0.30000000000000004, which the last rounding mends. Add-ons have rows of their own and so are
// counted in.
double StoredOrder::total() const
{
    double sum = 0;
    for (const Value &row : rows)
        sum += valueOfRow(row);
    return numbers::roundFixed(sum, 2);
}

// For an add-on this counts lines rather than pieces, as appendLines stores it with quantity 1:
// three coffees with milk on one line give 1 for the milk.
double StoredOrder::quantityOf(Id articleId) const
{
    double sum = 0;
    for (const Value &row : rows)
        sum += row["article_id"].toId() == articleId ? row["quantity"].toNumber() : 0;
    return sum;
}

QString StoredOrder::title() const
{
    return name == AppVars::SafeString ? localName : name;
}

Record Venue::article(Id articleId) const
{
    return recordWith(articles, "article_id", articleId);
}

Record Venue::user(Id userId) const
{
    return recordWith(users, "user_id", userId);
}

Record Venue::customer(Id customerId) const
{
    return recordWith(clients, "customer_id", customerId);
}

Record Venue::payment(Id paymentMethodId) const
{
    return recordWith(payments, "payment_method_id", paymentMethodId);
}

const Table *Venue::table(Id positionId) const
{
    return itemWith(tables, &Table::positionId, positionId);
}

StoredOrder *Venue::order(Id invoiceId)
{
    return itemWith(orders, &StoredOrder::invoiceId, invoiceId);
}

// Where several orders share a position, the one placed first is found; the others can be reached
// by invoice id.
StoredOrder *Venue::orderOn(Id positionId)
{
    return itemWith(orders, &StoredOrder::positionId, positionId);
}

void Venue::removeOrder(Id invoiceId)
{
    std::erase_if(orders, [&](const StoredOrder &order) { return order.invoiceId == invoiceId; });
}

void Venue::setPermission(Id userId, const QString &function, double accessType)
{
    Values kept = permissions.source();
    // Dropping the old entry first leaves one record per user and function, so a later call
    // overrides an earlier one.
    std::erase_if(kept, [&](const Value &permission) {
        return permission["user_id"].toId() == userId && permission["function_name"].toString() == function;
    });
    kept.emplace_back(Record{{"user_id", userId}, {"function_name", function}, {"access_type", accessType}});
    permissions.assign(std::move(kept));
}

Id placeOrder(Venue &venue, const NewOrder &wanted)
{
    const Table *table = venue.table(wanted.tableId);
    // An unknown table id is treated like no table: the order gets a made-up position and the
    // wanted name. Where there is a table, its name wins.
    StoredOrder order{.invoiceId = venue.nextInvoiceId++,
                      .positionId = table ? table->positionId : venue.nextPositionId++,
                      .name = table ? table->name : wanted.name,
                      .userId = wanted.userId,
                      .customerId = wanted.customerId,
                      .timestamp = timestampOf(Clock::current().now().addSecs(-60LL * wanted.minutesAgo))};
    // The lines take the order's own timestamp, so a time-billed article rung up 90 minutes ago is
    // charged for those 90 minutes.
    Values lines;
    for (const NewLine &line : wanted.lines)
        lines.emplace_back(lineFor(venue, line, order.timestamp));
    appendLines(venue, order, lines);
    // Adding the order may move the others in memory, so fetch pointers from order or orderOn
    // again afterwards.
    return venue.orders.emplace_back(std::move(order)).invoiceId;
}

} // namespace qor::standin
