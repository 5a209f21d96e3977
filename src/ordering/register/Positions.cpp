/*
 * Fetches positions, tables and stored lines from the register and shapes them for the screens.
 * The loaders share one pattern: fetch sends the request, the callback turns the reply into
 * records or lines, and the handler gets nullopt where that fails. loadRows serves both position
 * lists and also runs the overlay. The other functions work on rows already loaded: they pick one
 * row per table, keep the register's own orders, or hang sub-lines under their main lines.
 */
#include "ordering/register/Positions.h"

#include "model/QORProtocol.h"
#include "model/order/ArticleType.h"
#include "model/order/LineHtml.h"
#include "ordering/order/Amounts.h"
#include "ordering/register/RegisterWait.h"
#include "ordering/register/Requests.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"
#include "shell/sync/RecordIds.h"
#include "shell/sync/SynchronizationChain.h"

#include <QHash>

#include <algorithm>

namespace qor::ordering {
namespace {

/// Lines of a stored order that the terminal cannot tell apart cannot be shown, saved or paid as they stand:
/// one left out would leave the register when the order is saved, and stay unpaid when it is paid.
std::optional<Lines> linesIn(const Value &payload)
{
    const Values rows = recordsOf(payload);
    const auto keepsIds = [](const Value &row) {
        return ids::keepsIds(row, ids::Lines, QORProtocol::PositionArticles);
    };
    // One row that fails the check refuses the whole reply. A reply without rows passes and gives
    // an empty list, which is not the same as nullopt.
    if (!std::ranges::all_of(rows, keepsIds))
        return std::nullopt;
    Lines lines;
    for (const Value &row : rows)
        lines.push_back(std::make_shared<Article>(Article::makeArticle(row)));
    return lines;
}

Subscription loadRows(QORRodod &app, const Request &request, Overlay overlay, PositionsHandler handler)
{
    if (overlay == Overlay::Shown)
        showWait(app, Lang::labels("order_list"));

    return fetch(app, request, [&app, request, overlay, handler = std::move(handler)](const Reply &reply) {
        if (overlay == Overlay::Shown && reply)
            app.ServerComplete();
        else if (overlay == Overlay::Shown)
            MessageOverlay::showError(Lang::labels("error_orders_retrieve"));
        // The overlay has been dealt with by now, so the handler may open a screen or dialog of
        // its own. An empty list means that the register answered with no rows; nullopt means that
        // there was no usable reply.
        handler(reply ? std::optional(ids::withIds(recordsOf(*reply), ids::Positions, request.type))
                      : std::nullopt);
    });
}

/// A sub-line's comment holds the id of its main line, which is unique only for the device that stored it.
bool belongsTo(const Article &subLine, const Article &mainLine)
{
    // The id is compared as text: a main line with invoice_article_id 57 takes sub-lines whose
    // comment is exactly "57", and only those with the same registration_app_uid.
    return ArticleType::isSubLine(subLine.article_type)
           && subLine.comment.str() == QString::number(mainLine.invoice_article_id)
           && subLine.registration_app_uid == mainLine.registration_app_uid;
}

/// Gives the piece of markup that shows the sub-line.
QString attach(Article &line, const Article &subLine)
{
    switch (subLine.article_type) {
    case ArticleType::PaidAddon:
        line.paid_addons.emplace_back(subLine.toRecord());
        return LineHtml::paidAddon(subLine.article_name);
    case ArticleType::FreeAddon:
        line.free_addons.emplace_back(subLine.toRecord());
        return LineHtml::freeAddon(subLine.article_name);
    // Every sub-line type other than the two add-ons lands here. A line has one modifier field,
    // whereas add-ons gather in lists.
    default:
        line.modificator = subLine.toRecord();
        line.modificator_name = subLine.article_name;
        return LineHtml::modifier(subLine.article_name);
    }
}

// Takes the main line by value, so attaching changes a copy and the line in rows keeps its own
// text and add-ons.
Line withSubLines(Article line, const Lines &rows)
{
    QString pieces;
    // Runs from the last row to the first, so sub-lines stored as A, B are attached and shown as
    // B, A.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (belongsTo(**row, line))
            pieces += attach(line, **row);
    }
    // Without sub-lines the line's text is left exactly as it was stored, and is not passed
    // through OrderHTMLTextForPOS.
    if (!pieces.isEmpty())
        line.htmlText = AppFunctions::OrderHTMLTextForPOS(line.htmlText.str() + pieces);
    return std::make_shared<Article>(std::move(line));
}

} // namespace

Subscription loadPositions(QORRodod &app, Overlay overlay, PositionsHandler handler)
{
    return loadRows(app, {QORProtocol::Positions, positionsRequest()}, overlay, std::move(handler));
}

Subscription loadTables(QORRodod &app, Overlay overlay, PositionsHandler handler)
{
    return loadRows(app, {QORProtocol::Tables}, overlay, std::move(handler));
}

Subscription loadLines(QORRodod &app, const Record &request, LinesHandler handler)
{
    // The position may hold a total that its lines could not give, or a price that the register wrote
    // unreadably.
    return fetch(app, {QORProtocol::PositionArticles, readableCopy(request)},
                 [handler = std::move(handler)](const Reply &reply) {
                     if (!reply)
                         return handler(std::nullopt, reply.failure);
                     // Lines that cannot be told apart came from a register that answered unusably.
                     handler(linesIn(*reply), RequestFailure::Unusable);
                 });
}

bool isOccupied(const Value &position)
{
    return position["invoice_status"].toNumber() > 0;
}

// Tables keep the order in which they first appear. Rows for table 4 free, 7 free, 4 occupied give
// 4 occupied, then 7 free: the later row takes over the place of the earlier one.
Values tablesOfPlace(const Values &positions, Id place_id)
{
    Values tables;
    QHash<QString, std::size_t> indexOfTable;
    for (const Value &row : positions) {
        if (!looseEquals(row["place_id"], place_id))
            continue;
        const QString table = row["position_id"].toString();
        // A table not met before gets the index one past the end, which is how the test below
        // knows to append it. For a known table the insert writes the same index again.
        const std::size_t index = indexOfTable.value(table, tables.size());
        indexOfTable.insert(table, index);
        if (index == tables.size())
            tables.push_back(row);
        else if (isOccupied(row) && !isOccupied(tables[index]))
            tables[index] = row;
    }
    return tables;
}

Record placeholderPosition(const QString &name, const Value &invoice_status)
{
    Record row{
        {"app_name", nullptr},    {"cinvoice_id", nullptr},
        {"customer_id", nullptr}, {"customer_name", nullptr},
        {"invoice_id", 0},        {"isLocalOrder", true},
        {"name", name},           {"place_id", 0},
        {"position_id", 0},       {"price", ""},
        {"price_f", ""},          {"registration_app_uid", ""},
        {"timestamp", ""},        {"user_id", AppVars::CurrentUser["user_id"]},
        {"user_name", ""},
    };
    if (!invoice_status.isAbsent())
        row.set("invoice_status", invoice_status);
    return row;
}

Values ordersOfRegister(Values positions)
{
    // Filters the function's own copy, so the caller's list keeps all its rows.
    std::erase_if(positions, [](const Value &row) {
        return row["registration_app_uid"].toText() != Text(AppVars::server_IUID);
    });
    return positions;
}

Lines withSubLinesAttached(const Lines &rows)
{
    Lines lines;
    for (const Line &row : rows) {
        // Each main line searches all rows for its sub-lines, so these need not stand next to it.
        // Sub-lines get no entry of their own in the result.
        if (!ArticleType::isSubLine(row->article_type))
            lines.push_back(withSubLines(*row, rows));
    }
    return lines;
}

} // namespace qor::ordering
