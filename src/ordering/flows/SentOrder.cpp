/*
 * Keeps a snapshot of the order as it was sent and, once the register has answered, reduces the
 * current order to what the request did not cover. settle compares the present lines with the
 * snapshot by key and quantity, then rebuilds the order and the kitchen's change list from the
 * additions and any unpaid lines.
 */
#include "ordering/flows/SentOrder.h"

#include "ordering/order/CurrentOrder.h"
#include "ordering/order/OrderInDoubt.h"
#include "ordering/order/Totals.h"
#include "platform/crypto/Random.h"
#include "shell/QORRodod.h"

#include <QHash>

namespace qor::ordering {
namespace {

QString keyOf(const Article &line)
{
    return line.article_xid.str() + u'/' + line.article_position_uid.str();
}

/// Pieces that were put onto a line after it had been sent, as a line that nobody else has seen.
Line extraPieces(Article line, double qty)
{
    // Tested before qty changes, because lineValue depends on the quantity; only a price that held
    // the line's value is worked out anew.
    const bool priceHoldsValue = line.price == lineValue(line);
    line.qty = qty;
    if (priceHoldsValue)
        storeLineValue(line);
    line.article_xid = Article::newKey();
    line.article_position_uid = newGuid();
    line.invoice_id = line.invoice_article_id = line.quantity_bon = 0;
    line.quantity_opened = 0;
    return std::make_shared<Article>(std::move(line));
}

/// The whole change list went out with the request, so the kitchen holds the unpaid lines too.
Line ticketed(Article line)
{
    if (line.quantity_bon == 0)
        line.quantity_bon = 1;
    return std::make_shared<Article>(std::move(line));
}

} // namespace

// The lines are shared pointers, so they are copied: a quantity changed later on the screen must
// not alter what counts as sent.
SentOrder::SentOrder(const QORRodod &app)
    : m_header(app.OrderDetails)
    , m_lines(copiesOf(app.OrderArticles))
{
}

void SentOrder::leaveInDoubt() const
{
    noteOrderInDoubt(m_header, m_lines);
}

void SentOrder::settle(QORRodod &app, const Lines &unpaid) const
{
    forgetOrderInDoubt();
    // The additions and the last line are read before POSReset, which clears the order.
    const Lines added = addedSince(app.OrderArticles);
    const Line addedLast = app.OrderArticleLast;
    if (unpaid.empty())
        app.POSReset();

    app.OrderArticles = added;
    app.OrderArticleLast = isInOrder(app, addedLast) ? addedLast : nullptr;
    for (const Line &line : unpaid)
        app.OrderArticles.push_back(ticketed(*line));

    // Only additions go back on the change list; the unpaid lines went to the kitchen with the
    // request and would be ticketed twice.
    app._BONProcessor.ArticlesChanged.clear();
    for (auto line = added.rbegin(); line != added.rend(); ++line)
        app._BONProcessor.AddArticleForBON(**line);
    announceChange(app);
}

Lines SentOrder::addedSince(const Lines &present) const
{
    QHash<QString, double> sent;
    for (const Line &line : m_lines)
        sent[keyOf(*line)] += line->qty;

    Lines added;
    for (const Line &line : present) {
        const auto uncounted = sent.find(keyOf(*line));
        if (uncounted == sent.end()) {
            added.push_back(line);
            continue;
        }
        // Lines with the same key share one sent total. With 3 sent, a present line of 1 leaves 2
        // uncounted, and a next line of 4 yields 2 extra pieces. Removed pieces give a negative
        // difference and add nothing.
        const double extra = roundedQuantity(line->qty - *uncounted);
        *uncounted = extra > 0 ? 0 : *uncounted - line->qty;
        if (extra > 0)
            added.push_back(extraPieces(*line, extra));
    }
    return added;
}

} // namespace qor::ordering
