#include "standin/venue/Rows.h"

#include "model/order/ArticleType.h"
#include "model/order/BONProcessor.h"
#include "platform/time/Clock.h"
#include "platform/value/Numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace qor::standin {
namespace {

constexpr auto TimestampFormat = "yyyy-MM-dd HH:mm:ss";
constexpr int ClosedStatus = 2;
constexpr int QuantityDecimals = 3;

constexpr const char *TerminalOnlyKeys[] = {"qty",          "priced",           "taxed",       "htmlText",
                                            "text",         "timediff",         "IUID",        "merge",
                                            "modificator",  "modificator_name", "free_addons", "paid_addons",
                                            "orderDetails", "allArticles"};

bool isRunning(const Value &lineOrRow)
{
    return lineOrRow["article_type"].toInt() == ArticleType::TimeBilled
           && std::abs(lineOrRow["invoice_article_status"].toNumber()) != ClosedStatus;
}

double startedBlocks(const Value &lineOrRow, double elapsedUnits)
{
    const double unitsPerBlock = amountIn(lineOrRow["article_type_value"]);
    return unitsPerBlock > 0 ? std::floor(elapsedUnits / unitsPerBlock) + 1 : 1;
}

double elapsedUnits(const Value &row)
{
    const QDateTime start = QDateTime::fromString(row["timestamp"].toString(), TimestampFormat);
    // The register's wall time, as the row's stamp is. A stamp that lies ahead, where the clock has been set
    // back since, is taken as now, as on the terminal.
    const double seconds = std::max<qint64>(0, start.secsTo(Clock::current().now()));
    const double minutesPerUnit = amountIn(row["unit_prefix_exponent"]);
    return minutesPerUnit > 0 ? std::floor(seconds / 60 / minutesPerUnit) : seconds;
}

/// Absent when no row has that value under the key.
const Value &rowWith(const StoredOrder &order, QAnyStringView key, const Value &value)
{
    const auto found = std::ranges::find(order.rows, value, [&](const Value &row) { return row[key]; });
    return found == order.rows.end() ? Value::absent() : *found;
}

/// The terminal prices a running line by all of its started blocks; the register keeps the price of one.
double unitPriceOf(const Venue &venue, const Value &line)
{
    if (!isRunning(line))
        return amountIn(line["priced"]);

    for (const StoredOrder &order : venue.orders) {
        if (const Value &row = rowWith(order, "invoice_article_id", line["invoice_article_id"]);
            row.isRecord())
            return row["price"].toNumber();
    }
    return amountIn(line["priced"]) / startedBlocks(line, amountIn(line["timediff"]));
}

/// The comment and the articles of the extras, which tell one form of an article from another on a ticket.
QString formOf(const Value &comment, const Values &extras)
{
    QStringList ids;
    for (const Value &extra : extras)
        ids.append(extra["article_id"].toString());
    ids.sort();
    return comment.toString() + u':' + ids.join(", ");
}

bool isPaidAddon(const Value &extra)
{
    return extra["article_type"].toInt() == ArticleType::PaidAddon;
}

/// The form but for the paid add-ons, which a piece cut off a row for a split bill leaves on the row.
QString lookOf(const Value &comment, Values extras)
{
    std::erase_if(extras, isPaidAddon);
    return formOf(comment, extras);
}

/// A row's extras are the rows that name it in their comment.
Values subLinesOf(const StoredOrder &order, const Value &row)
{
    Values extras;
    for (const Value &other : order.rows) {
        if (isSubLine(other) && other["comment"].toString() == row["invoice_article_id"].toString())
            extras.push_back(other);
    }
    return extras;
}

QString formOfRow(const StoredOrder &order, const Value &row)
{
    return formOf(row["comment"], subLinesOf(order, row));
}

QString lookOfRow(const StoredOrder &order, const Value &row)
{
    return lookOf(row["comment"], subLinesOf(order, row));
}

QString formOfLine(const Value &line)
{
    return formOf(line["comment"], extrasOf(line));
}

QString lookOfLine(const Value &line)
{
    return lookOf(line["comment"], extrasOf(line));
}

/// Keeps the line's ids and keys, unless it has none or the order has them already, as happens when a line
/// was cut up for a split bill. The GUID, by which a paid line names its row, stays where no row of the
/// line's look has it, as when a piece of a cut line has taken another comment: the line still goes by it.
void identify(Venue &venue, const StoredOrder &order, Record &row, const QString &look)
{
    const auto needs = [&](const char *key) {
        return !row[key].toBoolean() || rowWith(order, key, row[key]).isRecord();
    };
    const bool needsGuid =
        !row["article_position_uid"].toBoolean() || std::ranges::any_of(order.rows, [&](const Value &other) {
            return other["article_position_uid"] == row["article_position_uid"]
                   && lookOfRow(order, other) == look;
        });
    if (needs("invoice_article_id"))
        row.set("invoice_article_id", venue.nextRowId++);

    const Id id = row["invoice_article_id"].toId();
    if (needs("article_xid"))
        row.set("article_xid", QString::asprintf("%016llX", id));
    if (needsGuid)
        row.set("article_position_uid", QString::asprintf("00000000-0000-4000-8000-%012llX", id));
}

Record appendRow(Venue &venue, StoredOrder &order, const Value &line)
{
    const double price = unitPriceOf(venue, line);
    Record row = merged(line.asRecord(), {{"quantity", amountIn(line["qty"])},
                                          {"quantity_opened", amountIn(line["qty"])},
                                          {"quantity_bon", 1},
                                          {"price", price},
                                          {"price_bruto", price},
                                          {"tax", amountIn(line["taxed"])},
                                          {"invoice_id", order.invoiceId},
                                          {"registration_app_uid", venue.registerId}});
    for (const char *key : TerminalOnlyKeys)
        row.remove(key);
    if (!row["timestamp"].toBoolean())
        row.set("timestamp", timestampOf(Clock::current().now()));
    if (!row["invoice_article_status"].toBoolean())
        row.set("invoice_article_status", 1);

    identify(venue, order, row, lookOfLine(line));
    order.rows.emplace_back(row);
    return row;
}

/// An add-on counts once for its line, whatever the line's quantity and discount.
Record subLineFor(const Venue &venue, const Value &extra, const Record &parent)
{
    const Record line = merged(venue.article(extra["article_id"].toId()), extra.asRecord());
    const bool isPaid = line["article_type"].toInt() == ArticleType::PaidAddon;
    return merged(line, {{"qty", 1},
                         {"priced", isPaid ? amountIn(line["price_bruto"]) : 0.0},
                         {"discount", 0},
                         {"allow_rabat", 0},
                         {"comment", parent["invoice_article_id"].toString()}});
}

void addQuantity(Record row, double quantity)
{
    const double sum = numbers::roundFixed(row["quantity"].toNumber() + quantity, QuantityDecimals);
    row.set("quantity", sum);
    row.set("quantity_opened", sum);
}

/// What can be taken off a row: nothing where its quantity cannot be counted, which no difference changes.
double heldBy(const Value &row)
{
    const double quantity = row["quantity"].toNumber();
    return isCountableQuantity(quantity) && quantity > 0 ? quantity : 0;
}

double takeFrom(const Value &row, double quantity)
{
    const double taken = std::min(quantity, heldBy(row));
    if (taken > 0)
        addQuantity(row.asRecord(), -taken);
    return taken;
}

/// A row that is used up takes its modifier and add-ons along: they are of no row any more.
void dropUsedUp(StoredOrder &order)
{
    QSet<QString> gone;
    for (const Value &row : order.rows) {
        if (!isSubLine(row) && row["quantity"].toNumber() <= 0)
            gone.insert(row["invoice_article_id"].toString());
    }
    std::erase_if(order.rows, [&](const Value &row) {
        return row["quantity"].toNumber() <= 0
               || (isSubLine(row) && gone.contains(row["comment"].toString()));
    });
}

/// A kitchen entry names a form of the article, and may stand for several rows: the pieces of a cut line
/// share its keys, and the terminal enters its changes by line. So the quantity comes off the line's own row
/// in its form first, then off rows of that form, and off any row of the article only last, as a split bill
/// mixes the lines of one article: a ticket that cancels a plain coffee takes no coffee with milk while a
/// plain one is left.
void takeEntry(StoredOrder &order, const Value &entry)
{
    double quantity = std::abs(amountIn(entry["qty"]));
    const QString form = formOfLine(entry);
    const auto ofForm = [&](const Value &row) { return formOfRow(order, row) == form; };
    const std::function<bool(const Value &)> passes[] = {
        [&](const Value &row) {
            return row["article_position_uid"] == entry["article_position_uid"] && ofForm(row);
        },
        ofForm,
        [](const Value &) { return true; },
    };
    for (const auto &matches : passes) {
        for (const Value &row : order.rows) {
            if (row["article_id"] == entry["article_id"] && !isSubLine(row) && matches(row))
                quantity -= takeFrom(row, quantity);
        }
    }
    dropUsedUp(order);
}

/// The rows under the line's GUID: those in the line's look where the GUID has rows in several, as when a
/// piece of a cut line has taken another comment. A register's row that goes out as it is carries none of its
/// add-ons and modifier, which go out as rows of their own.
Values rowsNamedBy(const StoredOrder &order, const Value &line)
{
    Values named;
    for (const Value &row : order.rows) {
        if (row["article_position_uid"] == line["article_position_uid"]
            && row["article_id"] == line["article_id"] && isSubLine(row) == isSubLine(line))
            named.push_back(row);
    }
    const QString look = lookOfLine(line);
    Values inLook;
    std::ranges::copy_if(named, std::back_inserter(inLook),
                         [&](const Value &row) { return lookOfRow(order, row) == look; });
    return named.size() > 1 ? inLook : named;
}

/// A paid line names its row by its GUID. It takes its quantity off that row, and off nothing else, and the
/// paid add-ons that it carries off the row's own. False where the row is not there, holds less or lacks such
/// an add-on: the payment is then refused, as the order has changed on the register.
bool takePaidLine(StoredOrder &order, const Value &line)
{
    double quantity = std::abs(amountIn(line["qty"]));
    const Values named = rowsNamedBy(order, line);
    for (const Value &row : named)
        quantity -= takeFrom(row, quantity);
    if (numbers::roundFixed(quantity, QuantityDecimals) > 0)
        return false;

    for (const Value &addon : line["paid_addons"].items()) {
        Values addons;
        for (const Value &row : named)
            std::ranges::copy_if(subLinesOf(order, row), std::back_inserter(addons), [&](const Value &extra) {
                return isPaidAddon(extra) && extra["article_id"] == addon["article_id"] && heldBy(extra) > 0;
            });
        if (addons.empty())
            return false;
        takeFrom(addons.front(), heldBy(addons.front()));
    }
    return true;
}

/// The row that an entry adds to: the one under its key in its form, or else under its line's GUID, as an
/// entry gives its key up to a sibling's in another form. Absent where there is none.
const Value &rowOfEntry(const StoredOrder &order, const Value &entry)
{
    const QString form = formOfLine(entry);
    const auto inForm = [&](const Value &row) {
        return row.isRecord() && !isSubLine(row) && formOfRow(order, row) == form;
    };
    if (const Value &row = rowWith(order, "article_xid", entry["article_xid"]); inForm(row))
        return row;
    const auto named = std::ranges::find_if(order.rows, [&](const Value &row) {
        return row["article_position_uid"] == entry["article_position_uid"]
               && row["article_id"] == entry["article_id"] && inForm(row);
    });
    return named == order.rows.end() ? Value::absent() : *named;
}

} // namespace

Record merged(const Record &record, const Record &changes)
{
    Record result(record.sharedKeys(), record.values());
    for (qsizetype i = 0; i < changes.size(); ++i)
        result.set(changes.keys()[i], changes.values()[i]);
    return result;
}

QString timestampOf(const QDateTime &time)
{
    return time.toLocalTime().toString(TimestampFormat);
}

double amountIn(const Value &field)
{
    const double number = field.toNumber();
    return std::isfinite(number) ? number : 0;
}

bool isSubLine(const Value &lineOrRow)
{
    return ArticleType::isSubLine(lineOrRow["article_type"].toInt());
}

Values extrasOf(const Value &line)
{
    Values extras;
    // A modifier that was taken off stays behind as one with the id 0.
    if (line["modificator"]["article_id"].toBoolean())
        extras.push_back(line["modificator"]);
    for (const char *key : {"free_addons", "paid_addons"})
        extras.insert(extras.end(), line[key].items().begin(), line[key].items().end());
    return extras;
}

double valueOfRow(const Value &row)
{
    const double blocks = isRunning(row) ? startedBlocks(row, elapsedUnits(row)) : 1;
    const double gross = amountIn(row["quantity"]) * (blocks * amountIn(row["price"]));
    const double discount = std::clamp(amountIn(row["discount"]), 0.0, 100.0);
    return numbers::roundFixed(gross * (1 - discount / 100), 2);
}

void appendLines(Venue &venue, StoredOrder &order, const Values &lines)
{
    for (const Value &line : lines) {
        const Record row = appendRow(venue, order, line);
        for (const Value &extra : extrasOf(line))
            appendRow(venue, order, subLineFor(venue, extra, row));
    }
}

bool takePaidLines(StoredOrder &order, const Values &lines)
{
    // A register's rows may go out as they are, add-ons and modifiers among them: a row used up keeps its own
    // until every line has been taken.
    if (!std::ranges::all_of(lines, [&](const Value &line) { return takePaidLine(order, line); }))
        return false;
    dropUsedUp(order);
    return true;
}

StoredOrder copyOf(const StoredOrder &order)
{
    StoredOrder copy = order;
    for (Value &row : copy.rows)
        row = merged(row.asRecord(), {});
    return copy;
}

void applyChanges(Venue &venue, StoredOrder &order, const Values &changes)
{
    for (const Value &entry : changes) {
        const double quantity = amountIn(entry["qty"]);
        if (quantity < 0)
            takeEntry(order, entry);
        else if (const Value &row = rowOfEntry(order, entry); row.isRecord())
            addQuantity(row.asRecord(), quantity);
        else if (quantity > 0)
            appendLines(venue, order, {entry});
    }
}

} // namespace qor::standin
